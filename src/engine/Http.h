#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Routine.h"

namespace engine {

// What came back from a request: the status, the headers in the order they arrived, the body;
// `error` is set when no response could be had (refused, timed out, TLS failure).
struct HttpResponse {
    long status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string error;

    bool received() const { return error.empty(); }
};

// A POST under way on a worker thread. A routine co_awaits it and gets the response;
// anything else may poll finished().
class HttpRequest {
public:
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // Valid once finished.
    const HttpResponse& response() const { return response_; }

    struct Awaiter {
        std::shared_ptr<HttpRequest> request;
        bool await_ready() const { return request->finished(); }
        void await_suspend(Routine::Handle handle) const {
            handle.promise().resumeWhen = [r = request] { return r->finished(); };
        }
        HttpResponse await_resume() const { return request->response(); }
    };

private:
    friend class Http;
    std::atomic<bool> finished_{false};
    HttpResponse response_;
};

inline HttpRequest::Awaiter operator co_await(std::shared_ptr<HttpRequest> request) {
    return HttpRequest::Awaiter{std::move(request)};
}

// HTTP on libcurl; TLS certificates are verified. Neither call throws: a failure is the
// response's `error`. A timeout of zero waits without limit.
class Http {
public:
    // Blocks until the response's headers are in, or the timeout; the body is left unread (empty).
    static HttpResponse Get(const std::string& url, std::chrono::milliseconds timeout);
    // Starts a POST of a raw body with one request header ("Name: value") and returns at once;
    // the request is finished when the response is complete or has failed, and is background work
    // in flight until then (or a moment past its timeout). A body longer than
    // HttpTransfer::kMostBodyBytes is a failure.
    static std::shared_ptr<HttpRequest> Post(const std::string& url, std::string body, std::string header,
                                             std::chrono::milliseconds timeout);
};

}  // namespace engine
