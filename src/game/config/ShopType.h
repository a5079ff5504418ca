#pragma once
#include <cstdint>
#include <string>

// What a gacha shop sells; the member name is the shop's title.
// The shop panel draws from the matching item and odds tables.
enum class ShopType : int32_t {
    武器,
    功法,
    精灵,
};

// The member name, the text the player sees; the number for a value outside the members.
std::string DisplayName(ShopType value);
