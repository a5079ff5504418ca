#pragma once
#include <cstdint>

// The checks before gold or diamonds are spent, each showing its refusal when it fails: the gold
// for a price, the sect level an item asks for, a level bought with gold (the gold, then the
// maximum), the diamonds for a price, and a spirit bought with diamonds (the diamonds, then room
// in the spirit list). The role, sect, cave, artefact, refining, sect shop, gacha and spirit
// screens ask it before they sell.
class PurchaseCheck {
public:
    PurchaseCheck() = delete;

    // The player holds at least `price` gold; "金币不足" otherwise.
    static bool GoldCovers(int64_t price);
    // The sect is at level `grade` or above; "等级不足" otherwise.
    static bool SectReaches(int32_t grade);
    // The gold covers `price` and `grade` is not yet `maxgrade` ("等级已达到最大"), in that order.
    static bool LevelUp(int32_t price, int32_t grade, int32_t maxgrade);
    // The player holds at least `price` diamonds; "钻石不足" otherwise.
    static bool DiamondsCover(int64_t price);
    // The diamonds cover `price` and the spirit list has room for one more ("精灵数量已满"), in
    // that order.
    static bool SpiritFits(int64_t price);
};
