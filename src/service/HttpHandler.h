#pragma once
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <functional>
#include <string>

// What an HTTP connection hands on once a request has arrived whole and within every limit, and
// the answers it asks for when it refuses one itself. GiftServer implements it; HttpSession calls it.
class HttpHandler {
public:
    using Clock = std::chrono::steady_clock;
    using Request = boost::beast::http::request<boost::beast::http::string_body>;
    using Response = boost::beast::http::response<boost::beast::http::string_body>;
    // Called once, from any thread, with the answer to send.
    using Reply = std::function<void(Response)>;

    struct Exchange {
        Request request;
        std::string peer;           // the connection's own address
        Clock::time_point started;  // the request's first byte
    };

    virtual ~HttpHandler() = default;
    // Answers a request, now or later through `reply`.
    virtual void Handle(Exchange exchange, Reply reply) = 0;
    // The answer to a request the connection refuses before it is whole (too large, malformed);
    // the connection closes after it. `exchange.request` holds what was read of its header.
    virtual Response Refuse(const Exchange& exchange, boost::beast::http::status status) = 0;
};
