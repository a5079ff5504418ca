#pragma once
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <memory>
#include <string>

#include "service/ConnectionCap.h"
#include "service/HttpHandler.h"
#include "service/HttpLimits.h"

// The listening socket and the event loop under the service: it accepts every connection,
// closes at once those over the caps (in all, per address), and runs each admitted one as an
// HttpSession, plain or TLS, on a few threads for any number of connections. GiftServer runs one.
class HttpListener {
public:
    // Throws std::runtime_error when the certificate or the key cannot be used.
    HttpListener(HttpHandler& handler, const HttpLimits& limits, ConnectionCap& cap, const std::string& certificate,
                 const std::string& privateKey);

    // Listens on the address (port 0 takes a free one) and returns the port; throws
    // std::runtime_error when it cannot.
    int Bind(const std::string& host, int port);
    // Serves on `threads` threads until Stop.
    void Run(size_t threads);
    // Thread-safe, also before Run: Run returns soon after.
    void Stop();
    bool IsTls() const { return tls_ != nullptr; }

private:
    void Accept();
    void OnAccept(boost::beast::error_code error, boost::asio::ip::tcp::socket socket);

    HttpHandler& handler_;
    const HttpLimits& limits_;
    ConnectionCap& cap_;
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::unique_ptr<boost::asio::ssl::context> tls_;
};
