#pragma once
#include <chrono>
#include <cstddef>

// The bounds an HTTP connection holds every client to, before any work is done for it: the size of
// a request's header and of its body whatever its framing, the number of header lines, a deadline
// for the whole request from its first byte, the longest silence in the middle of one, the time to
// take an answer, and how long an idle kept-alive connection is held. GiftServer fills it from the
// settings; HttpSession enforces it.
struct HttpLimits {
    size_t headerBytes = 8192;
    size_t headerLines = 64;
    size_t bodyBytes = 4096;
    std::chrono::milliseconds request{10000};
    std::chrono::milliseconds silence{5000};
    std::chrono::milliseconds write{5000};
    std::chrono::milliseconds idle{5000};
    size_t requestsPerConnection = 1000;
};
