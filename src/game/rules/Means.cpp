/*
 * Answers what the player can afford by reading the profile, without changing it. The gold and
 * diamond checks come down to GoldCovers and DiamondsCover, where holding exactly the price is
 * enough, and MostFor turns a balance and a price into a count. The role, sect and cave records
 * are dereferenced directly, so they must exist before the checks that use them are called.
 */
#include "game/rules/Means.h"

#include <algorithm>
#include <limits>

#include "game/config/UserConfig.h"
#include "game/tool/ConstValue.h"

int32_t Means::PillsHeld(const UserConfig& profile, const std::string& name) {
    const auto pill = profile.Dan_Find(name);
    // A negative amount counts as none held.
    return pill ? std::max(pill->amount, 0) : 0;
}

int32_t Means::StonesHeld(const UserConfig& profile, const std::string& name) {
    const auto stone = profile.Prop_Find(name);
    return stone ? std::max(stone->amount, 0) : 0;
}

int32_t Means::MostFor(int64_t held, int64_t price) {
    constexpr int64_t kMostCount = std::numeric_limits<int32_t>::max();
    // Tested before the balance, so a free item gives the maximum even with nothing held, and the
    // division below cannot meet a zero price.
    if (price <= 0) return static_cast<int32_t>(kMostCount);
    if (held <= 0) return 0;
    // 250 held at a price of 100 gives 2; capping in 64 bits comes before the cast, so a large
    // quotient cannot overflow.
    return static_cast<int32_t>(std::min(held / price, kMostCount));
}

bool Means::GoldCovers(const UserConfig& profile, int64_t price) { return profile.Gold() >= price; }

bool Means::DiamondsCover(const UserConfig& profile, int64_t price) { return profile.Diamond() >= price; }

bool Means::Breakthrough(const UserConfig& profile) {
    const RoleConfig& role = *profile.Role();
    return role.accumulation >= role.stateConfig.time && PillsHeld(profile, ConstValue::ZHUJI_DAN) > 0;
}

bool Means::PassiveLevel(const UserConfig& profile) { return GoldCovers(profile, profile.Role()->passivegold); }

bool Means::SectLevel(const UserConfig& profile) { return GoldCovers(profile, profile.GetSectConfig()->gold); }

bool Means::CaveLevel(const UserConfig& profile) { return GoldCovers(profile, profile.GetSectConfig()->cave->gold); }

bool Means::ArtefactLevel(const UserConfig& profile, const MagicConfig& artefact) {
    return GoldCovers(profile, artefact.gold);
}

bool Means::Refining(const UserConfig& profile, const DanConfig& row) {
    return GoldCovers(profile, row.gold) && profile.GetSectConfig()->refineamount > 0;
}

int32_t Means::MostRefined(const UserConfig& profile, const DanConfig& row) {
    // The tighter limit wins: gold for 8 pills with 3 refinings left gives 3, and a negative
    // refineamount counts as 0.
    return std::min(MostFor(profile.Gold(), row.gold), std::max(profile.GetSectConfig()->refineamount, 0));
}

bool Means::Goods(const UserConfig& profile, const PropConfig& row) { return GoldCovers(profile, row.gold); }

int32_t Means::MostGoods(const UserConfig& profile, const PropConfig& row) { return MostFor(profile.Gold(), row.gold); }

bool Means::Draw(const UserConfig& profile, const ShopConfig& shop) { return DiamondsCover(profile, shop.diamond); }

bool Means::SpareCopy(int32_t amount) { return amount >= ConstValue::UPGRADE_AMOUNT; }
