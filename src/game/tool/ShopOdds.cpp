/*
 * Finds the descriptive text of a shop's odds by choosing the table for its kind and taking the
 * first row of its level.
 */
#include "game/tool/ShopOdds.h"

#include "game/manager/JsonManager.h"

namespace {

template <class Row>
std::optional<std::string> IntroduceOf(const std::vector<Row>& rows, int32_t grade) {
    const Row* row = ShopOdds::RowOfLevel(rows, grade);
    if (!row) return std::nullopt;
    // A row without a text gives an empty string, which stays distinct from the nullopt of a
    // missing row.
    return row->introduce.value_or("");
}

}  // namespace

std::optional<std::string> ShopOdds::Introduce(const ShopConfig& shop) {
    const JsonManager& tables = JsonManager::Instance();
    switch (shop.name) {
        case ShopType::武器: return IntroduceOf(tables.EquipmentProbabilitiesConfigs(), shop.grade);
        case ShopType::功法: return IntroduceOf(tables.SkillProbabilitiesConfigs(), shop.grade);
        case ShopType::精灵: return IntroduceOf(tables.SpiritProbabilitiesConfigs(), shop.grade);
    }
    return std::nullopt;
}
