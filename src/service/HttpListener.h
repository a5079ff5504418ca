#pragma once
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <memory>
#include <string>
#include <vector>

#include "service/ConnectionCap.h"
#include "service/HttpHandler.h"
#include "service/HttpLimits.h"

// The listening socket and the event loops under the service: it accepts every connection,
// closes at once those over the caps (in all, per address), and runs each admitted one as an
// HttpSession, plain or TLS, on one of a few event loops, each a thread of its own that handles
// its connections' events itself, for any number of connections. GiftServer runs one.
class HttpListener {
public:
    // Throws std::runtime_error when the certificate or the key cannot be used.
    HttpListener(HttpHandler& handler, const HttpLimits& limits, ConnectionCap& cap, size_t loops,
                 const std::string& certificate, const std::string& privateKey);

    // Listens on the address (port 0 takes a free one) and returns the port; throws
    // std::runtime_error when it cannot.
    int Bind(const std::string& host, int port);
    // Serves until Stop.
    void Run();
    // Thread-safe, also before Run: Run returns soon after.
    void Stop();
    bool IsTls() const { return tls_ != nullptr; }

private:
    void Accept();
    void OnAccept(boost::beast::error_code error, boost::asio::ip::tcp::socket socket);

    HttpHandler& handler_;
    const HttpLimits& limits_;
    ConnectionCap& cap_;
    using Loop = boost::asio::io_context;
    using Busy = boost::asio::executor_work_guard<Loop::executor_type>;

    std::vector<std::unique_ptr<Loop>> loops_;
    std::vector<Busy> busy_;  // keeps a loop running while it has no connection
    size_t next_ = 0;         // the loop the next connection goes to
    boost::asio::ip::tcp::acceptor acceptor_;
    std::unique_ptr<boost::asio::ssl::context> tls_;
};
