#pragma once
#include <filesystem>
#include <string>
#include <sys/types.h>

// A private Xvfb for the window tests, on a display number no other server holds (Xvfb picks it
// and reports it). VirtualDisplay starts one per test process. The server stops with this object,
// and with the process that started it however that process ends, even killed, and its messages go
// to a file of its own: no server outlives a test or holds the test's output open.
class XvfbServer {
public:
    static constexpr const char* kProgram = "/usr/bin/Xvfb";
    static bool Installed();

    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool running() const { return !display_.empty(); }
    // ":N" once running.
    const std::string& display() const { return display_; }
    pid_t pid() const { return server_; }
    // Why the server is not running: what it said, or that it said nothing in time.
    const std::string& failure() const { return failure_; }

private:
    void Launch(int logFd, int reportFd);
    std::string ReadDisplayNumber(int reportFd) const;
    void Stop();

    std::filesystem::path log_;
    std::string display_;
    std::string failure_;
    pid_t server_ = -1;
};
