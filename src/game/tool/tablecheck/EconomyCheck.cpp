#include "game/tool/tablecheck/PacingRules.h"
#include "game/tool/tablecheck/EconomyCheck.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "game/config/EquipmentQuality.h"
#include "game/config/ShopType.h"
#include "game/config/SkillType.h"
#include "game/config/SpiritType.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/tool/ShopOdds.h"
#include "game/tool/tablecheck/TableRules.h"

using namespace tablerules;

namespace {

// How many levels of a shop without odds are named one by one before the rest are counted.
constexpr size_t kNamedMissingLevels = 10;

// A spirit's worth for comparing purchases: its attack at its highest level with the mean of its
// aptitude range.
double SpiritWorth(const SpiritConfig& spirit) {
    return spirit.baseaggressivity + (spirit.minqualification + spirit.maxqualification) / 2.0 * (spirit.maxgrade - 1);
}

}  // namespace

// Shops: one of each kind, levels within bounds, an odds row for every level.
void EconomyCheck::Shops() {
    if (!Readable({kShop})) return;
    const auto& shops = tables_.ShopConfigs();
    std::set<int32_t> kinds;
    for (size_t i = 0; i < shops.size(); ++i) {
        const ShopConfig& shop = *shops[i];
        if (!CheckMember<ShopType::精灵>(faults_, kShop, i, "name", shop.name, "kind of shop")) continue;
        kinds.insert(static_cast<int32_t>(shop.name));
        CheckBetween(faults_, kShop, i, "grade", shop.grade, 1, shop.maxgrade, "level", "maxgrade");
        if (shop.diamond <= 0) Add(kShop, i, "diamond", "a draw must cost diamonds");
        const char* rowsTable = shop.name == ShopType::武器   ? kEquipmentProbability
                                : shop.name == ShopType::功法 ? kSkillProbability
                                                              : kSpiritProbability;
        if (!Readable({rowsTable})) continue;
        std::set<int32_t> levels;
        const auto collect = [&levels](const auto& rows) {
            for (const auto& row : rows) levels.insert(row.grade);
        };
        if (shop.name == ShopType::武器) collect(tables_.EquipmentProbabilitiesConfigs());
        if (shop.name == ShopType::功法) collect(tables_.SkillProbabilitiesConfigs());
        if (shop.name == ShopType::精灵) collect(tables_.SpiritProbabilitiesConfigs());
        // Every level from 1 to maxgrade needs its row; the rows are few, so past them only the
        // count of the levels without one is told, however high maxgrade is.
        const auto covered = static_cast<int64_t>(std::count_if(
            levels.begin(), levels.end(), [&shop](int32_t level) { return level >= 1 && level <= shop.maxgrade; }));
        int64_t missing = std::max<int64_t>(shop.maxgrade, 0) - covered;
        const int64_t scanned =
            std::min<int64_t>(shop.maxgrade, static_cast<int64_t>(levels.size() + kNamedMissingLevels));
        for (int64_t level = 1; level <= scanned && missing > 0; ++level) {
            if (levels.count(static_cast<int32_t>(level))) continue;
            Add(rowsTable, std::nullopt, "grade",
                "no odds for level " + std::to_string(level) + " of the " + DisplayName(shop.name) + " shop");
            --missing;
        }
        if (missing > 0) {
            Add(rowsTable, std::nullopt, "grade",
                "no odds for " + std::to_string(missing) + " more levels of the " + DisplayName(shop.name) +
                    " shop, up to its maxgrade " + std::to_string(shop.maxgrade));
        }
    }
    for (int32_t kind = 0; kind < EnumNames<ShopType::精灵>::kCount; ++kind) {
        if (!kinds.count(kind)) {
            Add(kShop, std::nullopt, "name", "no " + DisplayName(static_cast<ShopType>(kind)) + " shop");
        }
    }
}

void EconomyCheck::Odds() {
    if (Readable({kEquipmentProbability})) {
        CheckOdds(
            tables_.EquipmentProbabilitiesConfigs(), kEquipmentProbability, tables_.EquipmentConfigs(), kEquipment,
            Readable({kEquipment}), [](const EquipmentConfig& item) { return static_cast<int32_t>(item.quality); },
            [](int32_t k) { return DisplayName(static_cast<EquipmentQuality>(k)); }, faults_);
    }
    if (Readable({kSkillProbability})) {
        CheckOdds(
            tables_.SkillProbabilitiesConfigs(), kSkillProbability, tables_.SkillConfigs(), kSkill, Readable({kSkill}),
            [](const SkillConfig& item) { return static_cast<int32_t>(item.type); },
            [](int32_t k) { return DisplayName(static_cast<SkillType>(k)); }, faults_);
    }
    if (Readable({kSpiritProbability})) {
        CheckOdds(
            tables_.SpiritProbabilitiesConfigs(), kSpiritProbability, tables_.SpiritConfigs(), kSpirit,
            Readable({kSpirit}), [](const SpiritConfig& item) { return static_cast<int32_t>(item.type); },
            [](int32_t k) { return DisplayName(static_cast<SpiritType>(k)); }, faults_);
    }
}

// The spirit list sells a spirit picked uniformly from the table for a fixed price, the spirit
// shop draws by the odds of its level: at its first level a shop draw must be worth at least as
// much per diamond as the list's purchase, so the list is never the cheaper way to a spirit.
void EconomyCheck::SpiritPurchase() {
    if (!Readable({kShop, kSpirit, kSpiritProbability})) return;
    const auto& spirits = tables_.SpiritConfigs();
    if (spirits.empty()) return;
    double listed = 0;
    for (const auto& spirit : spirits) listed += SpiritWorth(*spirit);
    listed /= static_cast<double>(spirits.size());
    for (const auto& shop : tables_.ShopConfigs()) {
        if (shop->name != ShopType::精灵 || shop->diamond <= 0) continue;
        const auto& rows = tables_.SpiritProbabilitiesConfigs();
        const SpiritProbability* row = ShopOdds::RowOfLevel(rows, shop->grade);
        if (!row) continue;
        const auto shares = ShopOdds::Shares(*row);
        double drawn = 0;
        for (size_t k = 0; k < shares.size(); ++k) {
            const auto first = std::find_if(spirits.begin(), spirits.end(),
                                            [k](const auto& spirit) { return static_cast<size_t>(spirit->type) == k; });
            if (first != spirits.end()) drawn += shares[k] * SpiritWorth(**first);
        }
        const double shopPerDiamond = drawn / shop->diamond;
        const double listPerDiamond = listed / UserConfig::SPIRIT_PRICE;
        if (shopPerDiamond < listPerDiamond) {
            std::ostringstream text;
            text.precision(3);
            text << "a draw of the " << DisplayName(shop->name) << " shop at level " << shop->grade << " is worth "
                 << shopPerDiamond << " attack a diamond, less than the spirit list's " << listPerDiamond
                 << " (any spirit for " << UserConfig::SPIRIT_PRICE << " diamonds)";
            Add(kSpiritProbability, static_cast<size_t>(row - rows.data()), "", text.str());
        }
    }
}

// A shop that rises a level draws no worse, and each odds row's text shows what it draws.
void EconomyCheck::OddsRise() {
    const auto reportTo = [this](const char* table) {
        return [this, table](std::optional<size_t> record, const std::string& key, const std::string& message) {
            Add(table, record, key, message);
        };
    };
    if (Readable({kEquipmentProbability}))
        PacingRules::CheckOdds(
            tables_.EquipmentProbabilitiesConfigs(),
            [](size_t k) { return DisplayName(static_cast<EquipmentQuality>(k)); }, reportTo(kEquipmentProbability));
    if (Readable({kSkillProbability}))
        PacingRules::CheckOdds(
            tables_.SkillProbabilitiesConfigs(), [](size_t k) { return DisplayName(static_cast<SkillType>(k)); },
            reportTo(kSkillProbability));
    if (Readable({kSpiritProbability}))
        PacingRules::CheckOdds(
            tables_.SpiritProbabilitiesConfigs(), [](size_t k) { return DisplayName(static_cast<SpiritType>(k)); },
            reportTo(kSpiritProbability));
}
