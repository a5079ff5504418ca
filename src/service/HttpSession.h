#pragma once
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>

#include <memory>
#include <optional>
#include <string>

#include "service/ConnectionCap.h"
#include "service/HttpHandler.h"
#include "service/HttpLimits.h"

// One client connection, plain TCP or TLS over it, driven by events on its own strand: it reads
// one request at a time within the limits (header size and lines, body size whatever its framing,
// the request's deadline from its first byte, the longest silence, the idle time between
// requests), hands each whole request to the handler and sends its answer before it reads the
// next, so pipelined requests are answered in order. A request outside the limits or the standard
// (conflicting lengths, a transfer coding that is not chunked) is refused with its status and the
// connection closed. HttpListener makes one per accepted connection; it lives as long as its work.
template <class Stream>
class HttpSession : public std::enable_shared_from_this<HttpSession<Stream>> {
public:
    template <class... StreamArguments>
    HttpSession(ConnectionCap::Ticket ticket, std::string peer, const HttpLimits& limits, HttpHandler& handler,
                StreamArguments&&... stream);

    void Start();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using Error = boost::beast::error_code;

    static constexpr size_t kSlack = 4096;  // beyond a header of the largest size, for a chunk's size line

    boost::beast::tcp_stream& Tcp();
    void AwaitRequest();
    void OnFirstBytes(Error error, size_t bytes);
    void BeginRequest();
    void Parse();
    void ReadMore();
    void OnRead(Error error, size_t bytes);
    // False when the header is refused (too many lines, a body whose length cannot be known).
    bool AcceptHeader();
    void SendContinue();
    void HandOver();
    void Refuse(boost::beast::http::status status);
    // Called on any thread while the connection waits for its answer, so nothing else touches
    // the socket: a plain connection sends what its socket takes at once from the calling thread
    // (a worker's answer reaches the client without waiting for the loop's turn), and the loop
    // sends the rest and goes on.
    void Send(HttpHandler::Response response, bool keepAlive);
    // The bytes the socket takes now without waiting; none on TLS, whose state is the loop's.
    size_t SendAtOnce();
    void OnSent(bool keepAlive, Error error, size_t bytes);
    // Stops sending and reads what the client still sends for a moment, so the answer reaches it
    // before the connection is reset.
    void Linger();
    void Close();

    Stream stream_;
    ConnectionCap::Ticket ticket_;
    std::string peer_;
    const HttpLimits& limits_;
    HttpHandler& handler_;
    boost::beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    HttpHandler::Clock::time_point started_;
    HttpHandler::Clock::time_point deadline_;
    bool headerAccepted_ = false;
    size_t served_ = 0;
    std::string sending_;
    std::unique_ptr<char[]> drain_;
    size_t drained_ = 0;
};

template <class Stream>
template <class... StreamArguments>
HttpSession<Stream>::HttpSession(ConnectionCap::Ticket ticket, std::string peer, const HttpLimits& limits,
                                 HttpHandler& handler, StreamArguments&&... stream)
    : stream_(std::forward<StreamArguments>(stream)...),
      ticket_(std::move(ticket)),
      peer_(std::move(peer)),
      limits_(limits),
      handler_(handler),
      buffer_(limits.headerBytes + kSlack) {}
