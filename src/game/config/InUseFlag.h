#pragma once

// The flag that marks the one record of its kind in use: the worn weapon, the technique in use,
// the spirit fighting along. It reads and writes as a bool, and a copied record is never in use.
class InUseFlag {
public:
    InUseFlag() = default;
    InUseFlag(bool inUse) : inUse_(inUse) {}
    // A copied record is a second record of its kind, and only one may be in use. Explicit, so
    // that a flag passed or returned by value goes through bool and keeps what it reads.
    explicit InUseFlag(const InUseFlag&) {}
    InUseFlag& operator=(const InUseFlag&) = delete;
    InUseFlag& operator=(bool inUse) {
        inUse_ = inUse;
        return *this;
    }

    operator bool() const { return inUse_; }

private:
    bool inUse_ = false;
};
