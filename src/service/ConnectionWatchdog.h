#pragma once
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// Cuts off connections to the service that take longer than a deadline over one request.
// The HTTP server's read timeout holds for each read alone, so a client that trickles a byte
// just before each timeout would keep a worker for ever; the watchdog looks at the process's
// sockets on the service's port a few times a second and shuts down any connection whose
// request has not been answered within the deadline since it connected or since its last answer.
// GiftServer starts one and tells it of each answer.
class ConnectionWatchdog {
public:
    ConnectionWatchdog(int port, std::chrono::milliseconds deadline);
    ~ConnectionWatchdog();
    ConnectionWatchdog(const ConnectionWatchdog&) = delete;
    ConnectionWatchdog& operator=(const ConnectionWatchdog&) = delete;

    // A request of the connection from this peer was answered: its deadline starts again.
    void Answered(const std::string& address, int port);

private:
    using Clock = std::chrono::steady_clock;

    struct Watched {
        int fd;
        Clock::time_point since;
    };

    void Run();
    void Sweep(Clock::time_point now);

    int port_;
    std::chrono::milliseconds deadline_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    // "address:port" of the peer -> its connection
    std::map<std::string, Watched> connections_;
    std::thread thread_;
};
