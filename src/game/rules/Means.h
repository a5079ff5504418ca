#pragma once
#include <cstdint>
#include <string>

class UserConfig;
class DanConfig;
class PropConfig;
class MagicConfig;
class ShopConfig;

// Whether the player holds what an action spends (gold, diamonds, a pill, a stone, a spare copy,
// a refining of the day), how much of it, and the most a purchase can take. The red dots, the
// muted buttons, the dialogs' holdings and the panels' checks before a purchase read it.
class Means {
public:
    Means() = delete;

    // How many of the pill or the stone named `name` the player holds; 0 when none.
    static int32_t PillsHeld(const UserConfig& profile, const std::string& name);
    static int32_t StonesHeld(const UserConfig& profile, const std::string& name);
    // The most a count typed into an amount dialog can be when `held` pays `price` each: no more
    // than a 32-bit count; a free item is held back by nothing else.
    static int32_t MostFor(int64_t held, int64_t price);

    // The gold, or the diamonds, for a price.
    static bool GoldCovers(const UserConfig& profile, int64_t price);
    static bool DiamondsCover(const UserConfig& profile, int64_t price);

    // The breakthrough's cultivation and its 筑基丹.
    static bool Breakthrough(const UserConfig& profile);
    // The gold for the character's next passive level, the sect's and the cave's.
    static bool PassiveLevel(const UserConfig& profile);
    static bool SectLevel(const UserConfig& profile);
    static bool CaveLevel(const UserConfig& profile);
    // The gold for the artefact's next level.
    static bool ArtefactLevel(const UserConfig& profile, const MagicConfig& artefact);
    // The gold for one pill of the table's row and a refining left today.
    static bool Refining(const UserConfig& profile, const DanConfig& row);
    // The most pills of the row the gold and today's refinings allow.
    static int32_t MostRefined(const UserConfig& profile, const DanConfig& row);
    // The gold for one prop of the table's row, and the most it buys.
    static bool Goods(const UserConfig& profile, const PropConfig& row);
    static int32_t MostGoods(const UserConfig& profile, const PropConfig& row);
    // The diamonds for one draw of the shop.
    static bool Draw(const UserConfig& profile, const ShopConfig& shop);
    // A copy beside the one in use, which an upgrade spends.
    static bool SpareCopy(int32_t amount);
};
