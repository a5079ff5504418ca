#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A prop, a material item (reference record): a row of the sect shop's goods, and a stack in the
// profile's prop list, found by name by the actions that spend stones.
class PropConfig {
public:
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> introduce;
    // Number held, in the profile.
    int32_t amount = 0;
    // Gold price in the sect shop.
    int32_t gold = 0;
    // Sect level needed to buy it.
    int32_t grade = 0;

    PropConfig() = default;
    PropConfig(std::optional<std::string> id, std::optional<std::string> name, std::optional<std::string> introduce,
               int32_t amount, int32_t gold, int32_t grade);
    // A new, independent stack with every field of `propConfig`.
    explicit PropConfig(const PropConfig& propConfig);
    PropConfig& operator=(const PropConfig&) = delete;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("id", self.id);
        visit("name", self.name);
        visit("introduce", self.introduce);
        visit("amount", self.amount);
        visit("gold", self.gold);
        visit("grade", self.grade);
    }
};
