/*
 * Drives one connection through a cycle of callbacks: wait for bytes, parse, hand the request
 * over, send the answer, then wait again or linger and close. One operation is under way at a
 * time, and each callback holds a shared pointer to the session, which is what keeps it alive.
 * Bytes left in the buffer after a request are the start of the next one. The timeouts sit on the
 * TCP layer, so plain and TLS connections share the same steps.
 */
#include "service/HttpSession.h"

#include <sys/socket.h>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <algorithm>
#include <iterator>

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

constexpr size_t kReadBytes = 4096;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
// What a refused client may still send before the connection is closed on it.
constexpr size_t kLingerBytes = 16 << 10;
constexpr auto kLinger = std::chrono::milliseconds(100);

// The status a parse failure is answered with; none (ok) when the connection just ends.
http::status StatusOf(const beast::error_code& error) {
    if (error == http::error::header_limit || error == http::error::buffer_overflow)
        return http::status::request_header_fields_too_large;
    if (error == http::error::body_limit) return http::status::payload_too_large;
    // The value bad_target serves only to name the category of HTTP parse errors; an error from
    // elsewhere gets no answer.
    if (error == http::error::end_of_stream || error == http::error::partial_message ||
        error.category() != http::make_error_code(http::error::bad_target).category())
        return http::status::ok;
    return http::status::bad_request;
}

// The answer as the bytes that go on the wire.
std::string Serialized(HttpHandler::Response& response) {
    http::serializer<false, http::string_body> serializer{response};
    std::string bytes;
    beast::error_code error;
    // The serializer moves on only when told what was consumed, so each round appends its buffers
    // and then consumes exactly that many bytes.
    while (!error && !serializer.is_done())
        serializer.next(error, [&](beast::error_code&, const auto& buffers) {
            bytes += beast::buffers_to_string(buffers);
            serializer.consume(beast::buffer_bytes(buffers));
        });
    return bytes;
}

}  // namespace

template <class Stream>
beast::tcp_stream& HttpSession<Stream>::Tcp() {
    return beast::get_lowest_layer(stream_);
}

template <class Stream>
void HttpSession<Stream>::Start() {
    if constexpr (std::is_same_v<Stream, TlsStream>) {
        Tcp().expires_after(limits_.request);
        // The handshake has the time of a whole request, counted apart from the request that
        // follows it.
        stream_.async_handshake(net::ssl::stream_base::server, [self = this->shared_from_this()](Error error) {
            if (error) return self->Close();
            self->AwaitRequest();
        });
    } else {
        AwaitRequest();
    }
}

template <class Stream>
void HttpSession<Stream>::AwaitRequest() {
    // A pipelined request is already here, so waiting for the socket could stall although there is
    // work to do.
    if (buffer_.size() > 0) return BeginRequest();
    // A new connection gets the silence limit for its first bytes, a kept-alive one the idle
    // limit.
    Tcp().expires_after(served_ == 0 ? limits_.silence : limits_.idle);
    stream_.async_read_some(buffer_.prepare(kReadBytes),
                            beast::bind_front_handler(&HttpSession::OnFirstBytes, this->shared_from_this()));
}

template <class Stream>
void HttpSession<Stream>::OnFirstBytes(Error error, size_t bytes) {
    if (error) return Close();
    buffer_.commit(bytes);
    BeginRequest();
}

template <class Stream>
void HttpSession<Stream>::BeginRequest() {
    started_ = HttpHandler::Clock::now();
    deadline_ = started_ + limits_.request;
    // A parser reads a single message, so each request gets a new one, with its limits set before
    // the first byte goes in.
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits_.headerBytes));
    parser_->body_limit(limits_.bodyBytes);
    headerAccepted_ = false;
    Parse();
}

// What has arrived is parsed at once, a part (the header, the body or a chunk) at a time; only a
// request still incomplete waits for more.
template <class Stream>
void HttpSession<Stream>::Parse() {
    while (buffer_.size() > 0 && !parser_->is_done()) {
        Error error;
        const size_t used = parser_->put(buffer_.data(), error);
        buffer_.consume(used);
        // An incomplete part stays in the buffer and is parsed again together with the bytes that
        // follow.
        if (error == http::error::need_more) break;
        if (error) {
            const http::status status = StatusOf(error);
            return status == http::status::ok ? Close() : Refuse(status);
        }
        // The flag keeps this to once a request, so Parse does not send a second 100 Continue when
        // it resumes after the first.
        if (!headerAccepted_ && parser_->is_header_done()) {
            // Refuse has already reset the parser by now, so it must not be touched again.
            if (!AcceptHeader()) return;
            headerAccepted_ = true;
            const auto expect = parser_->get().find(http::field::expect);
            // A request without a body is done at this point and needs no invitation to send one.
            if (!parser_->is_done() && expect != parser_->get().end() &&
                beast::iequals(expect->value(), "100-continue"))
                return SendContinue();
        }
    }
    if (parser_->is_done()) return HandOver();
    ReadMore();
}

template <class Stream>
void HttpSession<Stream>::ReadMore() {
    // The buffer holds headerBytes plus kSlack, 12288 bytes by default. Full with the request
    // still incomplete, it has no room for the bytes that would complete it.
    if (buffer_.size() >= buffer_.max_size()) return Refuse(http::status::request_header_fields_too_large);
    // The nearer bound wins: 7 s into a request, a silence of 5 s would allow up to 12 s, but the
    // default deadline ends it at 10 s.
    Tcp().expires_at(std::min(HttpHandler::Clock::now() + limits_.silence, deadline_));
    // Asking for more than the room left would make prepare throw; with 10000 of 12288 bytes held
    // it asks for 2288.
    stream_.async_read_some(buffer_.prepare(std::min(kReadBytes, buffer_.max_size() - buffer_.size())),
                            beast::bind_front_handler(&HttpSession::OnRead, this->shared_from_this()));
}

template <class Stream>
void HttpSession<Stream>::OnRead(Error error, size_t bytes) {
    // The client went away, fell silent or ran out of time in the middle of its request.
    if (error) return Close();
    buffer_.commit(bytes);
    Parse();
}

template <class Stream>
bool HttpSession<Stream>::AcceptHeader() {
    const HttpHandler::Request& header = parser_->get();
    // Repeated names count line by line; at the default of 64, a header of 65 lines is refused.
    if (static_cast<size_t>(std::distance(header.begin(), header.end())) > limits_.headerLines) {
        Refuse(http::status::request_header_fields_too_large);
        return false;
    }
    // A transfer coding other than chunked last leaves the body's end unknown.
    if (header.find(http::field::transfer_encoding) != header.end() && !parser_->chunked()) {
        Refuse(http::status::bad_request);
        return false;
    }
    return true;
}

template <class Stream>
void HttpSession<Stream>::SendContinue() {
    Tcp().expires_after(limits_.write);
    // Parsing resumes only after the write ends, so no read overlaps it.
    net::async_write(stream_, net::buffer(kContinue.data(), kContinue.size()),
                     [self = this->shared_from_this()](Error error, size_t) {
                         if (error) return self->Close();
                         self->Parse();
                     });
}

template <class Stream>
void HttpSession<Stream>::HandOver() {
    // Send counts the answer later, hence the + 1: with a limit of 1000, the request that finds
    // served_ at 999 is the last. This is read before release() moves the message out.
    const bool keepAlive = parser_->get().keep_alive() && served_ + 1 < limits_.requestsPerConnection;
    HttpHandler::Exchange exchange{parser_->release(), peer_, started_};
    parser_.reset();
    // No read is started until the reply comes, which keeps answers in order; the reply's pointer
    // keeps the session alive meanwhile.
    handler_.Handle(std::move(exchange), [self = this->shared_from_this(), keepAlive](HttpHandler::Response response) {
        self->Send(std::move(response), keepAlive);
    });
}

template <class Stream>
void HttpSession<Stream>::Refuse(http::status status) {
    // The header is copied because the parser goes next. The connection cannot be kept, as the end
    // of a refused request, and so the start of another, is unknown.
    HttpHandler::Exchange exchange{parser_ ? parser_->get() : HttpHandler::Request{}, peer_, started_};
    parser_.reset();
    Send(handler_.Refuse(exchange, status), false);
}

template <class Stream>
void HttpSession<Stream>::Send(HttpHandler::Response response, bool keepAlive) {
    ++served_;
    response.keep_alive(keepAlive);
    response.prepare_payload();
    // Kept in a member because the asynchronous write needs the bytes to stay in place until
    // OnSent.
    sending_ = Serialized(response);
    const size_t sent = SendAtOnce();
    // Posted even on the loop's own thread: the next pipelined request then starts afresh, not
    // one level deeper on the stack of the one before.
    net::post(stream_.get_executor(), [self = this->shared_from_this(), keepAlive, sent] {
        // Of a 300-byte answer of which the socket took 120, the loop writes the other 180; one
        // taken whole skips the write.
        if (sent == self->sending_.size()) return self->OnSent(keepAlive, {}, sent);
        self->Tcp().expires_after(self->limits_.write);
        net::async_write(self->stream_, net::buffer(self->sending_.data() + sent, self->sending_.size() - sent),
                         beast::bind_front_handler(&HttpSession::OnSent, self, keepAlive));
    });
}

template <class Stream>
size_t HttpSession<Stream>::SendAtOnce() {
    if constexpr (std::is_same_v<Stream, TlsStream>) {
        return 0;
    } else {
        // MSG_DONTWAIT keeps the calling thread from blocking, and MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a SIGPIPE.
        const ssize_t sent =
            ::send(Tcp().socket().native_handle(), sending_.data(), sending_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        // A refusal to take more now, or a broken connection, is the loop's to meet.
        return sent > 0 ? static_cast<size_t>(sent) : 0;
    }
}

template <class Stream>
void HttpSession<Stream>::OnSent(bool keepAlive, Error error, size_t) {
    sending_.clear();
    if (error) return Close();
    if (!keepAlive) return Linger();
    AwaitRequest();
}

template <class Stream>
void HttpSession<Stream>::Linger() {
    Error ignored;
    Tcp().socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    // The deadline is set on the first round only, so a client that keeps trickling bytes cannot
    // extend it.
    if (!drain_) {
        drain_ = std::make_unique<char[]>(kReadBytes);
        Tcp().expires_after(kLinger);
    }
    // Reads below TLS, since the bytes are thrown away undecrypted.
    Tcp().async_read_some(net::buffer(drain_.get(), kReadBytes),
                          [self = this->shared_from_this()](Error error, size_t bytes) {
                              self->drained_ += bytes;
                              if (error || self->drained_ >= kLingerBytes) return self->Close();
                              self->Linger();
                          });
}

// Callers start no operation after this, so the last callback's pointer goes, and with it the
// session and its ticket.
template <class Stream>
void HttpSession<Stream>::Close() {
    Error ignored;
    Tcp().socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    Tcp().close();
}

// The members are defined in this source file, so both stream types that HttpListener uses must be
// instantiated here for it to link.
template class HttpSession<PlainStream>;
template class HttpSession<TlsStream>;
