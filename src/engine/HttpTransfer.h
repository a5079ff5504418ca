#pragma once
#include <chrono>
#include <string>

#include <curl/curl.h>

#include "engine/Http.h"

namespace engine {

// One libcurl transfer: an easy handle set up for a URL and a timeout, with TLS verified and no
// signals, gathering the status, the headers in arrival order and a body of at most kMostBodyBytes.
// Http::Get performs it in place, headers only; the HttpWorker thread carries the POSTs.
class HttpTransfer {
public:
    // A longer response body ends the transfer as a failure.
    static constexpr size_t kMostBodyBytes = size_t{1} << 20;

    // Throws std::runtime_error when libcurl cannot start a transfer.
    HttpTransfer(const std::string& url, std::chrono::milliseconds timeout);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Makes it a POST of the raw body with one request header line ("Name: value", or empty).
    void SetPost(std::string body, const std::string& header);
    // Ends the transfer, as a success, once the headers are in: the body is never read.
    void StopAtBody() { stopAtBody_ = true; }

    CURL* handle() const { return easy_; }
    // The response once libcurl reports `result`; on a failure, only the error text.
    HttpResponse Finish(CURLcode result);

private:
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    void AddHeaderLine(std::string_view line);
    // Whether the body may take these bytes; false ends the transfer.
    bool TakeBody(std::string_view bytes);

    CURL* easy_ = nullptr;
    curl_slist* requestHeaders_ = nullptr;
    std::string postBody_;
    HttpResponse response_;
    char errorText_[CURL_ERROR_SIZE] = {};
    bool stopAtBody_ = false;
    // Why the body callback ended the transfer, if it did.
    bool stoppedAtBody_ = false;
    bool bodyTooLong_ = false;
};

}  // namespace engine
