#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the game knows of an enumeration from its last member: how many members it has, whether a
// value is one of them, and its display names from a table checked at compile time to hold one
// name per member. Every enumeration's DisplayName and the table checks use it:
//
//     std::string DisplayName(MapType value) { return EnumNames<MapType::仙界>::Of(value, kNames); }
template <auto Last>
class EnumNames {
public:
    using Enum = decltype(Last);
    static constexpr int32_t kCount = static_cast<int32_t>(Last) + 1;

    static constexpr bool IsMember(Enum value) {
        const auto index = static_cast<int32_t>(value);
        return index >= 0 && index < kCount;
    }

    // The member's name from the table, in member order; the number for a value outside the members.
    template <size_t N>
    static std::string Of(Enum value, const std::array<std::string_view, N>& names) {
        static_assert(N == static_cast<size_t>(kCount), "one display name for every member");
        if (!IsMember(value)) return std::to_string(static_cast<int32_t>(value));
        return std::string(names[static_cast<size_t>(value)]);
    }
};
