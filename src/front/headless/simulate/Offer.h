#pragma once
#include <cstdint>
#include <functional>
#include <string>

// One thing gold or diamonds can buy now: its kind (as the purchase counts name it), its price,
// the attack it is worth and the taps that buy and use it. Offers builds them; the `spend`
// policy takes the one of most worth per coin.
struct Offer {
    std::string kind;
    int64_t price = 0;
    double worth = 0;
    std::function<void()> take;
};
