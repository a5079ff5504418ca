#include "engine/Http.h"

#include <emscripten.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <string_view>

#include <nlohmann/json.hpp>

// HTTP in the browser: nothing waits on the page's one thread. The GET, only ever the network
// date, is answered at once by the page from its last answer of that server (page/NetworkDate.js,
// which asks in the background with the timeout given; it may read the Date header of its own
// origin only); the POST is a fetch whose completion arrives between frames. The browser gives header names in lower case: they are
// handed on in their usual spelling ("date" as "Date").
namespace engine {

namespace {

// A header name with each dash-separated word capitalised.
std::string UsualSpelling(std::string_view name) {
    std::string spelled(name);
    bool start = true;
    for (char& c : spelled) {
        // Raises the first letter of each word and leaves the rest alone: "content-type" becomes
        // "Content-Type". The unsigned cast is needed because toupper is undefined for negative
        // char values.
        c = static_cast<char>(start ? std::toupper(static_cast<unsigned char>(c)) : c);
        start = c == '-';
    }
    return spelled;
}

// The browser's "name: value" lines, in the order it gives them.
std::vector<std::pair<std::string, std::string>> ParseHeaders(std::string_view lines) {
    std::vector<std::pair<std::string, std::string>> headers;
    while (!lines.empty()) {
        // A last line without a line feed makes find return npos, which is cut to the text's size.
        // The second min then keeps remove_prefix within the view: for "a: b" end is 4, and 4
        // rather than 5 is removed.
        const size_t end = std::min(lines.find('\n'), lines.size());
        std::string_view line = lines.substr(0, end);
        lines.remove_prefix(std::min(end + 1, lines.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t colon = line.find(':');
        // A line without a colon is skipped.
        if (colon == std::string_view::npos) continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        headers.emplace_back(UsualSpelling(line.substr(0, colon)), std::string(value));
    }
    return headers;
}

using Completion = std::function<void(HttpResponse)>;

// Shared by Post and the delivery function, and made on first use. It has no lock, so both must
// run on the same thread.
std::map<int, Completion>& Pending() {
    static std::map<int, Completion> pending;
    return pending;
}

}  // namespace

}  // namespace engine

// The page's JavaScript below stays as written: the C++ formatter would break its operators.
// clang-format off
EM_JS(char*, xiuxian_http_get, (const char* url, int timeoutMs), {
    var reply = Module.networkDate ? Module.networkDate.read(UTF8ToString(url), timeoutMs)
                                   : {error : "the page reads no network date"};
    var text = JSON.stringify(reply);
    var size = lengthBytesUTF8(text) + 1;
    var bytes = _malloc(size);
    stringToUTF8(text, bytes, size);
    return bytes;
});

// Starts the fetch and returns at once. The body is sliced out of the heap, and the strings are
// converted, before it returns, because the caller's buffers may be gone by the time the request
// is sent. An empty header name, seen as a zero first byte, sends no header, and a timeout of zero
// or less sets no timer.
EM_JS(void, xiuxian_http_post, (int id, const char* url, const char* body, int bodySize, const char* headerName,
                                const char* headerValue, int timeoutMs), {
    var headers = {};
    if (HEAPU8[headerName]) headers[UTF8ToString(headerName)] = UTF8ToString(headerValue);
    var controller = new AbortController();
    var timer = timeoutMs > 0 ? setTimeout(function() { controller.abort(); }, timeoutMs) : 0;
    var deliver = function(status, headerLines, bytes, error) {
        // Stopped here rather than when the headers arrive, so the timeout covers reading the body
        // too.
        clearTimeout(timer);
        var lines = lengthBytesUTF8(headerLines) + 1, linesAt = _malloc(lines);
        stringToUTF8(headerLines, linesAt, lines);
        var errors = lengthBytesUTF8(error) + 1, errorAt = _malloc(errors);
        stringToUTF8(error, errorAt, errors);
        // The extra byte keeps the allocation from being zero-sized for an empty body; it is not a
        // terminator.
        var bodyAt = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, bodyAt);
        // The three buffers are freed as soon as this returns, so the receiver has to copy what it
        // keeps.
        _xiuxian_http_delivered(id, status, linesAt, bodyAt, bytes.length, errorAt);
        _free(linesAt);
        _free(errorAt);
        _free(bodyAt);
    };
    fetch(UTF8ToString(url), {method : "POST", headers : headers, body : HEAPU8.slice(body, body + bodySize),
                              signal : controller.signal, credentials : "omit"})
        .then(function(response) {
            return response.arrayBuffer().then(function(buffer) {
                var lines = "";
                // Builds the "name: value" lines that ParseHeaders reads.
                response.headers.forEach(function(value, name) { lines += name + ": " + value + "\n"; });
                deliver(response.status, lines, new Uint8Array(buffer), "");
            });
        })
        .catch(function(error) {
            // The timer is the one caller of abort, so an AbortError means the time ran out.
            var text = error && error.name === "AbortError" ? "the request timed out" : String(error && error.message || error);
            // The fallback text matters: the receiver takes an empty error for success.
            deliver(0, "", new Uint8Array(0), text || "the request failed");
        });
});
// clang-format on

// The page's fetch hands a finished POST back here, between frames.
extern "C" EMSCRIPTEN_KEEPALIVE void xiuxian_http_delivered(int id, int status, const char* headerLines,
                                                            const char* body, int bodySize, const char* error) {
    const auto found = engine::Pending().find(id);
    // An id is good for one delivery. If the first one throws inside the promise chain, the catch
    // delivers again, and that second call finds nothing here.
    if (found == engine::Pending().end()) return;
    const engine::Completion done = std::move(found->second);
    // Erased before the completion runs, so a completion that posts again meets a map without the
    // old entry.
    engine::Pending().erase(found);
    engine::HttpResponse response;
    response.error = error;
    // Success here means that an answer came: a 404 also takes this branch, with its status set.
    if (response.error.empty()) {
        response.status = status;
        response.headers = engine::ParseHeaders(headerLines);
        // Copied by size, since the body may contain zero bytes and has no terminator.
        response.body.assign(body, static_cast<size_t>(bodySize));
    }
    done(std::move(response));
}

namespace engine {

HttpResponse Http::Get(const std::string& url, std::chrono::milliseconds timeout) {
    char* replyText = xiuxian_http_get(url.c_str(), static_cast<int>(timeout.count()));
    const nlohmann::json reply = nlohmann::json::parse(replyText, nullptr, false);
    std::free(replyText);
    HttpResponse response;
    if (!reply.is_object()) {
        response.error = "the request failed";
    } else if (reply.contains("error")) {
        response.error = reply["error"].get<std::string>();
    } else {
        response.status = reply["status"].get<long>();
        response.headers = ParseHeaders(reply["headers"].get<std::string>());
        response.body = reply["body"].get<std::string>();
    }
    return response;
}

std::shared_ptr<HttpRequest> Http::Post(const std::string& url, std::string body, std::string header,
                                        std::chrono::milliseconds timeout) {
    auto request = std::make_shared<HttpRequest>();
    // The closure shares ownership, so the request survives until delivery even if the caller
    // drops it.
    const auto finish = [request](HttpResponse response) {
        request->response_ = std::move(response);
        // Stored after the response with release order, so a reader that sees true through an
        // acquire load also sees the complete response.
        request->finished_.store(true, std::memory_order_release);
    };
    if (header.find_first_of("\r\n") != std::string::npos) {
        HttpResponse refused;
        refused.error = "a request header may not hold a line break";
        finish(std::move(refused));
        // The request comes back already finished; nothing is added to Pending and no fetch
        // starts.
        return request;
    }
    static int lastId = 0;
    const int id = ++lastId;
    // Registered before the fetch starts, so that the delivery can find it.
    Pending().emplace(id, finish);
    // "Accept: text/plain" splits into "Accept" and "text/plain". Without a colon the whole text
    // is the name and the value is empty; an empty header gives an empty name, and none is sent.
    const size_t colon = header.find(':');
    std::string name = colon == std::string::npos ? header : header.substr(0, colon);
    std::string value = colon == std::string::npos ? std::string() : header.substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
    xiuxian_http_post(id, url.c_str(), body.data(), static_cast<int>(body.size()), name.c_str(), value.c_str(),
                      static_cast<int>(timeout.count()));
    return request;
}

}  // namespace engine
