/*
 * Estimates what a purchase, pill or draw would add to the attack, so that unlike offers can be
 * compared. Several worths take a raw gain and multiply it by ItemFactor or RoleFactor, the
 * bonuses the game puts on top of it. Draws instead compare each table item with the one in use
 * and weigh the gain by its class's share. KillShare and ExperiencePerStrike rate maps by counting
 * the outcomes of a strike. The profile and the table rows are only read; spirits are grown on
 * copies.
 */
#include "front/headless/simulate/Valuation.h"

#include <algorithm>
#include <numeric>

#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/rules/Breakthrough.h"
#include "game/rules/PillYield.h"
#include "game/tool/ConstValue.h"

namespace {

// A strike deals the attack plus a draw in [0, 10).
constexpr int32_t STRIKE_SPREAD = 10;

// A level without a row gives all-zero shares, so no item adds anything to the draw's worth.
template <class Row>
std::array<double, 10> SharesOfLevel(const std::vector<Row>& rows, int32_t grade) {
    const Row* row = ShopOdds::RowOfLevel(rows, grade);
    return row ? Valuation::ClassShares(row->Thresholds()) : std::array<double, 10>{};
}

// An empty slot counts as zero attack, so the first item of a kind is worth its full attack.
template <class Item>
int32_t AttackOf(const std::shared_ptr<Item>& item) {
    return item ? item->GetAggressivity() : 0;
}

// A copy of an item held is a level more for it, worth half a level's growth while the item is
// in use; a new item adds what it beats the one in use by.
template <class Item, class InUse>
double DrawnItemWorth(const std::vector<std::shared_ptr<Item>>& held, const std::shared_ptr<Item>& worn,
                      const std::shared_ptr<Item>& drawn, InUse inUse) {
    const auto same = std::find_if(held.begin(), held.end(), [&](const auto& item) { return item->id == drawn->id; });
    // With a growth of 30 a level, a copy of the item in use is worth 15 and a copy of an idle one
    // nothing.
    if (same != held.end()) return inUse(**same) ? drawn->temp / 2.0 : 0.0;
    // An item of 120 against one of 100 in use adds 20; a weaker one would not be worn and adds
    // nothing.
    return std::max(0, drawn->GetAggressivity() - AttackOf(worn));
}

// A spirit as it will serve: grown to the character's level, with its aptitude at the middle of
// its range.
double DrawnSpiritWorth(const UserInfo& info, const SpiritConfig& drawn) {
    // The argument may be a row of the shared table, so the changes are made to a copy.
    SpiritConfig grown(drawn);
    grown.qualification = (drawn.minqualification + drawn.maxqualification) / 2;
    // A spirit capped at level 50 is valued at 50 even when the character is at 80.
    grown.grade = std::min(drawn.maxgrade, info.roleconfig->grade);
    return std::max(0, grown.GetAggressivity() - AttackOf(info.spiritconfig));
}

bool SpiritListFull(const UserInfo& info) { return info.spirit_List.size() >= ConstValue::SPIRIT_CAPACITY; }

}  // namespace

// Sect level 10 at 5 percent a level gives 1 + 10 * 5 / 100 = 1.5.
double Valuation::ItemFactor(const UserInfo& info) {
    const SectConfig& sect = *info.sectconfig;
    return 1.0 + sect.grade * sect.temp / 100.0;
}

double Valuation::RoleFactor(const UserInfo& info) {
    return ItemFactor(info) * (1.0 + info.roleconfig->constitutionConfig.value / 100.0);
}

double Valuation::PassiveWorth(const UserInfo& info) { return info.roleconfig->passivetemp * RoleFactor(info); }

double Valuation::SectWorth(const UserInfo& info, int32_t attack) {
    // The attack already contains the sect's bonus, so it is divided out before one more level is
    // added: 1500 at a factor of 1.5 is 1000, and 5 percent of that is 50.
    return attack / ItemFactor(info) * info.sectconfig->temp / 100.0;
}

double Valuation::ArtefactWorth(const UserInfo& info) {
    return info.magicconfig ? info.magicconfig->grow * ItemFactor(info) : 0.0;
}

double Valuation::WashWorth(const UserInfo& info) {
    if (!info.magicconfig) return 0;
    const MagicConfig& magic = *info.magicconfig;
    // The mean of whole numbers from minrange up to but not including maxrange: 10 and 20 give
    // 14.5. With a growth of 12 and a top level of 11, the gain is 2.5 * 10 = 25 before the
    // factor. A mean below the present growth counts as zero.
    const double expected = (magic.minrange + magic.maxrange - 1) / 2.0;
    return std::max(0.0, expected - magic.grow) * (magic.maxgrade - 1) * ItemFactor(info);
}

double Valuation::StrengthenWorth(const UserInfo& info) {
    return info.equipmentconfig ? info.equipmentconfig->strengthtemp * ItemFactor(info) : 0.0;
}

double Valuation::UpStarWorth(const UserInfo& info) {
    // A star adds a thousand to the technique's attack.
    return info.skillconfig ? 1000 * ItemFactor(info) : 0.0;
}

double Valuation::ExperiencePillWorth(const UserInfo& info) {
    const RoleConfig& role = *info.roleconfig;
    if (role.grade >= role.maxgrade) return 0;
    // The share of a level that one pill fills, times the attack a level brings: a quarter of a
    // level at 40 makes 10 before the factor. The floor of 1 guards against dividing by zero.
    return static_cast<double>(PillYield::ROLE_EP) / std::max<int64_t>(role.ep, 1) * role.temp * RoleFactor(info);
}

double Valuation::SoulPillWorth(const UserInfo& info) {
    const RoleConfig& role = *info.roleconfig;
    const auto& souls = JsonManager::Instance().SoulConfigs();
    // The next soul is found by its type number, not its place, so the table's order does not
    // matter. The last soul has no successor and gives 0.
    const auto next = std::find_if(souls.begin(), souls.end(), [&](const SoulConfig& s) {
        return static_cast<int32_t>(s.type) == static_cast<int32_t>(role.soulConfig.type) + 1;
    });
    if (next == souls.end()) return 0;
    return (next->aggressivity - role.soulConfig.aggressivity) * RoleFactor(info);
}

double Valuation::ConstitutionPillWorth(const UserInfo& info, int32_t attack) {
    // A re-roll lands on any constitution alike: worth the mean's lead over the one held.
    const auto& constitutions = JsonManager::Instance().ConstitutionConfigs();
    // The 0.0 makes the sum a double, and the floor on the count turns an empty table into a mean
    // of 0 instead of a division by zero.
    const double mean = std::accumulate(constitutions.begin(), constitutions.end(), 0.0,
                                        [](double sum, const ConstitutionConfig& c) { return sum + c.value; }) /
                        std::max<size_t>(constitutions.size(), 1);
    // Dividing by the role factor brings the total attack back to the part the constitution acts
    // on: a mean of 30 against 20 held, at attack 1800 and factor 1.8, gives 0.1 * 1800 / 1.8 =
    // 100. The result is negative when the constitution held beats the mean.
    return (mean - info.roleconfig->constitutionConfig.value) / 100.0 * attack / std::max(RoleFactor(info), 1.0);
}

double Valuation::SpiritPillWorth(const UserInfo& info) {
    const auto& spirit = info.spiritconfig;
    if (!spirit || spirit->grade >= spirit->maxgrade) return 0;
    // Same reckoning as for the character's experience pill, with the aptitude as the attack
    // gained for each level.
    return static_cast<double>(PillYield::SPIRIT_EP) / std::max<int64_t>(spirit->ep, 1) * spirit->qualification *
           ItemFactor(info);
}

double Valuation::AptitudePillWorth(const UserInfo& info) {
    const auto& spirit = info.spiritconfig;
    // The aptitude counts once for each level above the first, so a spirit at level 1 gains
    // nothing from a better one.
    return spirit ? AptitudeRerollWorth(*spirit) * (spirit->grade - 1) * ItemFactor(info) : 0.0;
}

// Each roll beats the aptitude with the chance (max - q) / span and then gains (max - q + 1) / 2
// on average.
double Valuation::AptitudeRerollWorth(const SpiritConfig& spirit) {
    // From 7 in a range of 1 to 10, the rolls 8, 9 and 10 gain 1, 2 and 3, each with chance 1/10:
    // 3 * 4 / 20 = 0.6. At the maximum the result is 0.
    const double above = spirit.maxqualification - spirit.qualification;
    const double span = spirit.maxqualification - spirit.minqualification + 1;
    return above * (above + 1) / (2 * span);
}

double Valuation::ShopDrawWorth(const UserInfo& info, const ShopConfig& shop) {
    const JsonManager& tables = JsonManager::Instance();
    double worth = 0;
    if (shop.name == ShopType::武器) {
        const auto shares = SharesOfLevel(tables.EquipmentProbabilitiesConfigs(), shop.grade);
        for (const auto& item : tables.EquipmentConfigs())
            worth += shares[static_cast<size_t>(item->quality) % 10] *
                     DrawnItemWorth(info.equipment_list, info.equipmentconfig, item,
                                    [](const auto& e) { return e.isequip; });
    } else if (shop.name == ShopType::功法) {
        const auto shares = SharesOfLevel(tables.SkillProbabilitiesConfigs(), shop.grade);
        for (const auto& item : tables.SkillConfigs())
            worth +=
                shares[static_cast<size_t>(item->type) % 10] *
                DrawnItemWorth(info.skill_List, info.skillconfig, item, [](const auto& s) { return s.isepuipment; });
    } else {
        // Returned before the bonus for better odds further down, so a full list makes the draw
        // worth exactly nothing.
        if (SpiritListFull(info)) return 0;
        const auto shares = SharesOfLevel(tables.SpiritProbabilitiesConfigs(), shop.grade);
        for (const auto& item : tables.SpiritConfigs())
            worth += shares[static_cast<size_t>(item->type) % 10] * DrawnSpiritWorth(info, *item);
    }
    // Each draw also takes the shop towards better odds.
    if (shop.grade < shop.maxgrade) worth += 1;
    return worth;
}

double Valuation::ListedSpiritWorth(const UserInfo& info) {
    if (SpiritListFull(info)) return 0;
    // The list sells a random spirit of the table with the table's own aptitude.
    const auto& spirits = JsonManager::Instance().SpiritConfigs();
    double worth = 0;
    for (const auto& spirit : spirits) {
        SpiritConfig asListed(*spirit);
        // With both ends equal, the midpoint taken in DrawnSpiritWorth is the table's own
        // aptitude: (30 + 30) / 2 = 30.
        asListed.minqualification = asListed.maxqualification = spirit->qualification;
        // Each spirit of the table is equally likely, so each adds its worth divided by their
        // number.
        worth += DrawnSpiritWorth(info, asListed) / std::max<size_t>(spirits.size(), 1);
    }
    return worth;
}

double Valuation::BreakthroughChance(const StateConfig& realm) {
    // The lower bound keeps the chance above zero, so a caller can divide by it.
    return std::clamp(Breakthrough::Chance(realm.range), 0.01, 1.0);
}

double Valuation::KillShare(const MapConfig& map, int32_t attack) {
    // Enemies' hit points are drawn from minhp to maxhp, both included; a strike kills when its
    // damage reaches them.
    int64_t kills = 0;
    for (int32_t spread = 0; spread < STRIKE_SPREAD; ++spread) {
        const int64_t damage = int64_t{attack} + spread;
        // Counts the hit point values this damage covers. With 100 to 109 hit points and attack
        // 95, the damages 95 to 104 cover 0 values up to 99 and then 1, 2, 3, 4 and 5, so 15 of
        // 100 pairs kill: a share of 0.15. The clamp needs maxhp to be no lower than minhp, and 64
        // bits keep a large attack from overflowing.
        kills += std::clamp<int64_t>(damage - map.minhp + 1, 0, int64_t{map.maxhp} - map.minhp + 1);
    }
    return static_cast<double>(kills) / (STRIKE_SPREAD * (int64_t{map.maxhp} - map.minhp + 1.0));
}

double Valuation::ExperiencePerStrike(const MapConfig& map, int32_t attack) {
    // A strike that does not kill brings nothing: a share of 0.15 with 10 to 30 experience gives
    // 0.15 * 20 = 3.
    return KillShare(map, attack) * (map.minep + map.maxep) / 2.0;
}

// Deployed spirits are passed over, so the result is empty when none is spare. Among equals the
// earliest in the list is taken.
std::optional<size_t> Valuation::WeakestSpare(const std::vector<std::shared_ptr<SpiritConfig>>& spirits) {
    std::optional<size_t> weakest;
    for (size_t i = 0; i < spirits.size(); ++i) {
        if (spirits[i]->isequip) continue;
        if (!weakest || spirits[i]->GetAggressivity() < spirits[*weakest]->GetAggressivity()) weakest = i;
    }
    return weakest;
}

std::optional<size_t> Valuation::StrongestArtefact(const UserInfo& info) {
    const auto& magics = info.magic_List;
    std::optional<size_t> best;
    for (size_t i = 0; i < magics.size(); ++i) {
        // Both levels must reach the same threshold: an artefact unlocked at 20 is skipped with
        // the sect at 25 and the character at 18.
        if (info.sectconfig->grade < magics[i]->unlockgrade || info.roleconfig->grade < magics[i]->unlockgrade)
            continue;
        if (!best || magics[i]->GetAggressivity() > magics[*best]->GetAggressivity()) best = i;
    }
    return best;
}
