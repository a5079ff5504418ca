/*
 * Shuts down connections accepted on one port that have gone longer than the deadline without an
 * answer. A thread of its own sweeps the process's open descriptors, pausing 200 ms between
 * sweeps. For each peer, connections_ keeps the descriptor and the time it was first seen or last
 * answered, and Answered restarts that time.
 */
#include "service/ConnectionWatchdog.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

namespace {

constexpr auto kSweepInterval = std::chrono::milliseconds(200);

std::string PeerKey(const std::string& address, int port) {
    return address + ":" + std::to_string(port);
}

// The peer of a socket accepted on `port`, or nothing for any other file.
std::optional<std::string> AcceptedPeer(int fd, int port) {
    sockaddr_storage local{}, peer{};
    socklen_t localSize = sizeof local, peerSize = sizeof peer;
    // A file that is no socket fails here; the listening socket, which has no peer, fails at the
    // next call.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) return std::nullopt;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) return std::nullopt;
    char text[INET6_ADDRSTRLEN] = {};
    if (local.ss_family == AF_INET && peer.ss_family == AF_INET) {
        const auto& l = reinterpret_cast<const sockaddr_in&>(local);
        const auto& p = reinterpret_cast<const sockaddr_in&>(peer);
        if (ntohs(l.sin_port) != port) return std::nullopt;
        inet_ntop(AF_INET, &p.sin_addr, text, sizeof text);
        return PeerKey(text, ntohs(p.sin_port));
    }
    if (local.ss_family == AF_INET6 && peer.ss_family == AF_INET6) {
        const auto& l = reinterpret_cast<const sockaddr_in6&>(local);
        const auto& p = reinterpret_cast<const sockaddr_in6&>(peer);
        if (ntohs(l.sin6_port) != port) return std::nullopt;
        inet_ntop(AF_INET6, &p.sin6_addr, text, sizeof text);
        return PeerKey(text, ntohs(p.sin6_port));
    }
    return std::nullopt;
}

}  // namespace

ConnectionWatchdog::ConnectionWatchdog(int port, std::chrono::milliseconds deadline)
    : port_(port), deadline_(deadline), thread_([this] { Run(); }) {}

ConnectionWatchdog::~ConnectionWatchdog() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex so that Run cannot miss it between testing the flag and going to
        // sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ConnectionWatchdog::Answered(const std::string& address, int port) {
    const std::lock_guard lock(mutex_);
    const auto it = connections_.find(PeerKey(address, port));
    // A connection no sweep has seen yet is not in the map; its time starts at its first sweep.
    if (it != connections_.end()) it->second.since = Clock::now();
}

void ConnectionWatchdog::Run() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, kSweepInterval, [this] { return stopping_; })) {
        // Sweep takes the mutex itself, so it must be free here.
        lock.unlock();
        Sweep(Clock::now());
        lock.lock();
    }
}

void ConnectionWatchdog::Sweep(Clock::time_point now) {
    std::map<int, std::string> open;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const int fd = std::stoi(entry.path().filename().string());
        if (const auto peer = AcceptedPeer(fd, port_)) open.emplace(fd, *peer);
    }
    const std::lock_guard lock(mutex_);
    std::map<std::string, Watched> still;
    for (const auto& [fd, peer] : open) {
        const auto known = connections_.find(peer);
        // A known peer under another descriptor is a new connection and gets a fresh time. With a
        // deadline of 1000 ms, one first seen at 0 is left alone at exactly 1000 and shut at the
        // next sweep, about 1200.
        Watched watched = known != connections_.end() && known->second.fd == fd ? known->second : Watched{fd, now};
        // Checked again just before: the descriptor must still be this peer's connection.
        if (now - watched.since > deadline_ && AcceptedPeer(fd, port_) == peer) {
            // Ends the traffic without closing the descriptor, which stays with its owner to
            // close.
            shutdown(fd, SHUT_RDWR);
            continue;
        }
        still.emplace(peer, watched);
    }
    // Replacing the whole map forgets the peers that are gone.
    connections_ = std::move(still);
}
