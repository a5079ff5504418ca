#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "service/GiftStore.h"

// The operator's commands on the gift database: mint new codes, list them, revoke one, count the
// redemptions per code and per day, export every redemption. `xiuxian-gift` calls them; each
// writes what it prints to the stream given and throws std::invalid_argument for bad input, with
// a message for the operator.
class GiftOperator {
public:
    struct MintOrder {
        int count = 1;
        std::string rewards;              // "金币:100,钻石:50"
        std::optional<int64_t> uses = 1;  // none: unlimited
        std::string expires;              // "" never, "YYYY-MM-DD" through that day, or "YYYY-MM-DDTHH:MM:SSZ"
        std::string prefix;
        bool csv = false;
    };

    explicit GiftOperator(GiftStore& store) : store_(store) {}

    // Prints the codes as the store commits them, a batch at a time.
    void Mint(const MintOrder& order, int64_t now, std::ostream& out);
    void List(bool csv, int64_t now, std::ostream& out);
    // Throws std::invalid_argument when there is no such code.
    void Revoke(const std::string& typed, std::ostream& out);
    void Stats(std::ostream& out);
    void Export(std::ostream& out);

    // The uses of `--uses TEXT`; throws std::invalid_argument for anything but 1 to 2^63-1.
    static int64_t UsesOf(const std::string& text);
    // The first second at which a code of `--expires TEXT` is refused.
    static int64_t ExpiryOf(const std::string& text);
    // "2026-12-25T09:00:00Z".
    static std::string UtcText(int64_t seconds);

private:
    GiftStore& store_;
};
