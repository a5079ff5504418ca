#pragma once
#include <cstdint>
#include <optional>
#include <string>

// One reward of a redeemed gift code (value record): "金币" gold or "钻石" diamonds and the
// amount. The gift panel credits them in the order the service lists them.
struct GiftConfig {
    std::optional<std::string> name;
    int32_t number = 0;

    // "name+number", as "金币+100".
    std::string ToString() const { return name.value_or("") + "+" + std::to_string(number); }

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("name", self.name);
        visit("number", self.number);
    }
};
