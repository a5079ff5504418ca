/*
 * Sets up one libcurl easy handle and collects what comes back through two static callbacks, which
 * get the object itself as their user pointer. The constructor gives the handle its options,
 * SetPost may then turn it into a POST, and whoever performs the handle passes the result code to
 * Finish. Header lines and body bytes gather in response_ meanwhile, and flags record why the body
 * callback refused bytes, so that Finish can tell a wanted stop from a failure.
 */
#include "engine/HttpTransfer.h"

#include "engine/CurlLibrary.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

std::string_view TrimSpace(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

HttpTransfer::HttpTransfer(const std::string& url, std::chrono::milliseconds timeout) {
    const CurlLibrary& curl = CurlLibrary::Get();
    easy_ = curl.easyInit();
    if (!easy_) throw std::runtime_error("libcurl could not start a transfer");
    curl.easySetopt(easy_, CURLOPT_URL, url.c_str());
    curl.easySetopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // libcurl takes 0 as no time limit, so a zero or negative timeout leaves the transfer
    // unlimited.
    curl.easySetopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<int64_t>(0, timeout.count())));
    curl.easySetopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easySetopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    curl.easySetopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl.easySetopt(easy_, CURLOPT_HEADERDATA, this);
    curl.easySetopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl.easySetopt(easy_, CURLOPT_WRITEDATA, this);
}

HttpTransfer::~HttpTransfer() {
    // The handle still refers to the header list, so it goes first.
    CurlLibrary::Get().easyCleanup(easy_);
    CurlLibrary::Get().slistFreeAll(requestHeaders_);
}

void HttpTransfer::SetPost(std::string body, const std::string& header) {
    if (header.find_first_of("\r\n") != std::string::npos)
        throw std::invalid_argument("a request header may not hold a line break");
    postBody_ = std::move(body);
    const CurlLibrary& curl = CurlLibrary::Get();
    curl.easySetopt(easy_, CURLOPT_POST, 1L);
    curl.easySetopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody_.size()));
    // libcurl does not copy the body here: it reads postBody_ while sending, so the member must
    // stay unchanged until the transfer ends. The explicit size lets the body hold zero bytes.
    curl.easySetopt(easy_, CURLOPT_POSTFIELDS, postBody_.data());
    // The body goes at once, without waiting for a "100 Continue".
    for (const char* line : {"Expect:", header.c_str()}) {
        if (!*line) continue;
        // On failure the append gives null and leaves the old list intact, so requestHeaders_ is
        // replaced only by a good result and the destructor can still free it.
        curl_slist* grown = curl.slistAppend(requestHeaders_, line);
        if (!grown) throw std::runtime_error("libcurl could not add a request header");
        requestHeaders_ = grown;
    }
    curl.easySetopt(easy_, CURLOPT_HTTPHEADER, requestHeaders_);
}

HttpResponse HttpTransfer::Finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR && stoppedAtBody_) result = CURLE_OK;
    // Checked ahead of the general failure, since libcurl reports this too as a write error,
    // without the reason.
    if (bodyTooLong_) {
        HttpResponse failed;
        failed.error = "the response body is longer than " + std::to_string(kMostBodyBytes >> 20) + " MiB";
        return failed;
    }
    if (result != CURLE_OK) {
        HttpResponse failed;
        failed.error = CurlLibrary::Get().easyStrerror(result);
        if (errorText_[0]) failed.error += std::string(": ") + errorText_;
        return failed;
    }
    CurlLibrary::Get().easyGetinfo(easy_, CURLINFO_RESPONSE_CODE, &response_.status);
    // Moves the response out, so a second call would not find it.
    return std::move(response_);
}

// Nothing may be thrown through libcurl: a failure here ends the transfer with a write error.
size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    try {
        static_cast<HttpTransfer*>(self)->AddHeaderLine(std::string_view(data, size * count));
        return size * count;
    } catch (...) {
        return 0;
    }
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    try {
        return static_cast<HttpTransfer*>(self)->TakeBody(std::string_view(data, size * count)) ? size * count : 0;
    } catch (...) {
        return 0;
    }
}

bool HttpTransfer::TakeBody(std::string_view bytes) {
    if (stopAtBody_) {
        stoppedAtBody_ = true;
        return false;
    }
    // The body never exceeds the limit, so the subtraction cannot wrap: with 1,048,000 bytes held,
    // 576 more are taken and 577 end the transfer.
    if (bytes.size() > kMostBodyBytes - response_.body.size()) {
        bodyTooLong_ = true;
        return false;
    }
    response_.body.append(bytes);
    return true;
}

void HttpTransfer::AddHeaderLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    auto& headers = response_.headers;
    if (line.starts_with("HTTP/")) {
        headers.clear();  // a new response (after a "100 Continue"): its own headers only
    } else if (line.empty()) {
        return;
    } else if (line.front() == ' ' || line.front() == '\t') {
        // A folded line continues the value before it: "a" followed by a line "  b" becomes "a b".
        if (!headers.empty()) headers.back().second += " " + std::string(TrimSpace(line));
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        headers.emplace_back(std::string(line.substr(0, colon)), std::string(TrimSpace(line.substr(colon + 1))));
    }
}

}  // namespace engine
