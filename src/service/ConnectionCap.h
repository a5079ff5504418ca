#pragma once
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

// How many connections the service holds at once, in all and from each address: a connection is
// admitted with a ticket that counts it until the ticket goes, or turned away at once when either
// cap is reached. The HTTP server asks it at every accept; thread-safe.
class ConnectionCap {
public:
    class Ticket {
    public:
        Ticket(ConnectionCap& cap, std::string address) : cap_(&cap), address_(std::move(address)) {}
        Ticket(Ticket&& other) noexcept : cap_(other.cap_), address_(std::move(other.address_)) {
            other.cap_ = nullptr;
        }
        Ticket& operator=(Ticket&&) = delete;
        Ticket(const Ticket&) = delete;
        ~Ticket() {
            if (cap_) cap_->Release(address_);
        }

    private:
        ConnectionCap* cap_;
        std::string address_;
    };

    // A cap of zero per address counts only the total (behind a proxy every connection comes from it).
    ConnectionCap(size_t total, size_t perAddress) : total_(total), perAddress_(perAddress) {}

    std::optional<Ticket> Admit(const std::string& address);
    size_t Open() const;
    // Connections turned away since the start.
    size_t Refused() const;

private:
    void Release(const std::string& address);

    const size_t total_;
    const size_t perAddress_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, size_t> byAddress_;
    size_t open_ = 0;
    size_t refused_ = 0;
};
