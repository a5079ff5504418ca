#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/config/MapConfig.h"
#include "game/config/ShopConfig.h"
#include "game/config/SpiritConfig.h"
#include "game/config/StateConfig.h"
#include "game/config/UserInfo.h"
#include "game/tool/ShopOdds.h"

// What each thing a player can buy, use or fight is worth to it now, in attack (or pay), from the
// profile and the game tables alone: pure functions that decide nothing and tap nothing. The
// simulated players' offers, plans and map choice weigh their options with them.
class Valuation {
public:
    Valuation() = delete;

    // The total attack's factor for what items add (the sect), and for what the character's own
    // attack adds (the constitution and the sect).
    static double ItemFactor(const UserInfo& info);
    static double RoleFactor(const UserInfo& info);

    // Gold buys.
    static double PassiveWorth(const UserInfo& info);
    static double SectWorth(const UserInfo& info, int32_t attack);
    static double ArtefactWorth(const UserInfo& info);
    // A re-roll stone on the artefact in use: its expected gain in growth over every level.
    static double WashWorth(const UserInfo& info);
    static double StrengthenWorth(const UserInfo& info);
    static double UpStarWorth(const UserInfo& info);
    // Pills, each one used at once.
    static double ExperiencePillWorth(const UserInfo& info);
    static double SoulPillWorth(const UserInfo& info);
    static double ConstitutionPillWorth(const UserInfo& info, int32_t attack);
    static double SpiritPillWorth(const UserInfo& info);
    static double AptitudePillWorth(const UserInfo& info);
    // A player re-rolls an aptitude until it comes out above the one the spirit has: the mean
    // gain in aptitude a roll brings.
    static double AptitudeRerollWorth(const SpiritConfig& spirit);

    // Diamond buys: a draw in the shop, a purchase from the spirit list (nothing when the spirit
    // list is full).
    static double ShopDrawWorth(const UserInfo& info, const ShopConfig& shop);
    static double ListedSpiritWorth(const UserInfo& info);

    // The share of draws of each class, from a row of cumulative thresholds; classes past the
    // row's end are never drawn.
    template <size_t Classes>
    static std::array<double, 10> ClassShares(const std::array<int32_t, Classes>& thresholds);

    // The chance a breakthrough from this realm succeeds.
    static double BreakthroughChance(const StateConfig& realm);

    // The share of strikes that kill on the map at this attack, and the experience a strike
    // brings there on average.
    static double KillShare(const MapConfig& map, int32_t attack);
    static double ExperiencePerStrike(const MapConfig& map, int32_t attack);

    // The strongest of a list of items (by the attack each gives), and the weakest spirit that is
    // not deployed.
    template <class Item>
    static std::optional<size_t> Strongest(const std::vector<std::shared_ptr<Item>>& items);
    static std::optional<size_t> WeakestSpare(const std::vector<std::shared_ptr<SpiritConfig>>& spirits);
    // The strongest artefact the sect and the character have unlocked.
    static std::optional<size_t> StrongestArtefact(const UserInfo& info);
};

template <size_t Classes>
std::array<double, 10> Valuation::ClassShares(const std::array<int32_t, Classes>& thresholds) {
    static_assert(Classes <= 10);
    std::array<double, 10> shares{};
    const auto own = ShopOdds::Shares(thresholds);
    std::copy(own.begin(), own.end(), shares.begin());
    return shares;
}

template <class Item>
std::optional<size_t> Valuation::Strongest(const std::vector<std::shared_ptr<Item>>& items) {
    std::optional<size_t> best;
    for (size_t i = 0; i < items.size(); ++i)
        if (!best || items[i]->GetAggressivity() > items[*best]->GetAggressivity()) best = i;
    return best;
}
