#pragma once
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>

// The service's access log: one line per request with the time, the client's address, the method
// and path, the status, the outcome, the character and a few symbols of the code, and the latency.
// Nonces and signatures never reach it. GiftServer writes it, to a file or standard error.
class AccessLog {
public:
    struct Line {
        std::string address;
        std::string method;
        std::string path;
        int status = 0;
        std::string outcome;
        std::string characterId;
        std::string codeExcerpt;
        std::chrono::microseconds latency{0};
    };

    // Appends to `file`; standard error when it is empty. Throws std::runtime_error naming a
    // file that cannot be opened or is not a regular file (a FIFO would hold every request up).
    explicit AccessLog(const std::string& file);
    ~AccessLog();
    AccessLog(const AccessLog&) = delete;
    AccessLog& operator=(const AccessLog&) = delete;

    void Write(const Line& line);
    // A line of the service's own about a fault on its side (a database that failed).
    void Problem(const std::string& what);

    // The line as written, without its time: for the tests of what it holds.
    static std::string Format(const Line& line);

private:
    void Append(const std::string& text);

    std::FILE* file_;
    bool owned_;
    std::mutex mutex_;
};
