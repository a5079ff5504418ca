/*
 * Keeps the counts of open connections under one mutex: Admit raises them and returns a Ticket,
 * whose destruction lowers them through Release.
 */
#include "service/ConnectionCap.h"

std::optional<ConnectionCap::Ticket> ConnectionCap::Admit(const std::string& address) {
    const std::lock_guard lock(mutex_);
    const bool counted = perAddress_ > 0;
    if (open_ >= total_ || (counted && byAddress_[address] >= perAddress_)) {
        // Looking an address up with [] creates a zero entry, so a refusal erases it; otherwise
        // refused addresses would pile up in the map.
        if (counted && byAddress_[address] == 0) byAddress_.erase(address);
        ++refused_;
        return std::nullopt;
    }
    ++open_;
    if (counted) ++byAddress_[address];
    return std::optional<Ticket>(std::in_place, *this, address);
}

void ConnectionCap::Release(const std::string& address) {
    const std::lock_guard lock(mutex_);
    --open_;
    if (perAddress_ == 0) return;
    const auto it = byAddress_.find(address);
    if (it != byAddress_.end() && --it->second == 0) byAddress_.erase(it);
}

size_t ConnectionCap::Open() const {
    const std::lock_guard lock(mutex_);
    return open_;
}

size_t ConnectionCap::Refused() const {
    const std::lock_guard lock(mutex_);
    return refused_;
}
