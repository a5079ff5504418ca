#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A kind of pill (reference record): a row of the pill table that the sect refines, and a stack
// of pills in the profile's pill list, found by name by the panels that consume it.
class DanConfig {
public:
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> introduce;
    // Number held, in the profile.
    int32_t amount = 0;
    // Gold price of refining one pill.
    int32_t gold = 0;
    // Sect level needed to refine it.
    int32_t grade = 0;

    DanConfig() = default;
    DanConfig(std::optional<std::string> id, std::optional<std::string> name, std::optional<std::string> introduce,
              int32_t amount, int32_t gold, int32_t grade);
    // A new, independent stack with every field of `dan`.
    explicit DanConfig(const DanConfig& dan);
    DanConfig& operator=(const DanConfig&) = delete;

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
