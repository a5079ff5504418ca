/*
 * Sells one random item per purchase. Buy checks the price, Open picks the draw by the shop's
 * kind, and Draw turns a roll into a class through the probability row of the shop's level, then
 * looks that class up in the item table. The profile receives the item first; the diamonds and the
 * shop's experience follow, and the shop panel refreshes last. The entry shares the shop record it
 * was given, so experience and level change on that record itself.
 */
#include "game/prefab/ShopPrefab.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/Random.h"
#include "game/config/EquipmentQuality.h"
#include "game/config/SkillType.h"
#include "game/config/SpiritType.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/ShopPanel.h"
#include "game/panel/panel2/ProbabilityPanel.h"
#include "game/tool/ConstValue.h"
#include "game/tool/ItemTexts.h"
#include "game/tool/PurchaseCheck.h"
#include "game/tool/Refuse.h"
#include "game/tool/ShopOdds.h"

namespace {

// The row of the level, or the all-zero row that no roll passes when the level has none.
template <class Row>
Row RowOf(const std::vector<Row>& rows, int32_t grade) {
    const Row* row = ShopOdds::RowOfLevel(rows, grade);
    // Returned by value, so the fallback row needs no storage and the classifier gets a row even
    // when the lookup finds none.
    return row ? *row : Row{};
}

int32_t Roll() { return engine::Random::Range(0, ShopOdds::ROLL_RANGE); }

// One draw: a roll classified by the row of the shop's level, then the first item of that class
// ("<class>物品为空" when the table has none).
template <class Row, class Item, class ClassOf>
const std::shared_ptr<Item>& Draw(const std::vector<Row>& rows, int32_t grade, int32_t (*classify)(int32_t, const Row&),
                                  const std::vector<std::shared_ptr<Item>>& items, ClassOf classOf) {
    // The class travels as a plain integer, which lets one template serve the three kinds of item
    // with their different enums.
    const int32_t drawn = classify(Roll(), RowOf(rows, grade));
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const auto& item) { return static_cast<int32_t>(classOf(*item)) == drawn; });
    using Class = std::invoke_result_t<ClassOf, const Item&>;
    // Cast back to the item's own enum so that the message names the class that has no item.
    if (found == items.end()) throw std::runtime_error(DisplayName(static_cast<Class>(drawn)) + "物品为空");
    // The reference points into items, so it holds only while that vector is left unchanged.
    return *found;
}

// The character of the kind a shop sells, for its card's seal.
const std::string& SealOf(ShopType type) {
    if (type == ShopType::武器) return ItemTexts::SEAL_WEAPON;
    if (type == ShopType::功法) return ItemTexts::SEAL_SKILL;
    return ItemTexts::SEAL_SPIRIT;
}

}  // namespace

void ShopPrefab::SetShopConfig(std::shared_ptr<ShopConfig> shop) {
    shopConfig = std::move(shop);
    name_Txt->text = DisplayName(shopConfig->name);
    seal->GetComponent<engine::Text>()->text = SealOf(shopConfig->name);
    diamond_Txt->text = "钻石" + std::to_string(shopConfig->diamond);
    grade_Txt->text = "lv" + std::to_string(shopConfig->grade);
    // The progress reads like 30/100 below the highest level; at that level GainExperience adds
    // nothing, so a fixed text replaces it.
    ep_Txt->text = shopConfig->grade == shopConfig->maxgrade
                       ? "已满级"
                       : std::to_string(shopConfig->nowep) + "/" + std::to_string(shopConfig->maxep);
}

void ShopPrefab::Awake() {
    buy_Btn->AddListener([this] { Buy(); });
    probability_Btn->AddListener([this] { ShowOdds(); });
}

int32_t ShopPrefab::EquipmentQuality(int32_t a, const EquipmentProbability& probabilityConfig) {
    return ShopOdds::Classify(a, probabilityConfig.Thresholds());
}

int32_t ShopPrefab::SkillQuality(int32_t a, const SkillProbability& probabilityConfig) {
    return ShopOdds::Classify(a, probabilityConfig.Thresholds());
}

int32_t ShopPrefab::SpiritQuality(int32_t a, const SpiritProbability& probabilityConfig) {
    return ShopOdds::Classify(a, probabilityConfig.Thresholds());
}

void ShopPrefab::OpenEquipment() {
    const JsonManager& tables = JsonManager::Instance();
    UserConfig::Instance().Equipment_UpdateAmount(Draw(tables.EquipmentProbabilitiesConfigs(), shopConfig->grade,
                                                       &EquipmentQuality, tables.EquipmentConfigs(),
                                                       [](const EquipmentConfig& e) { return e.quality; }));
}

void ShopPrefab::OpenSkill() {
    const JsonManager& tables = JsonManager::Instance();
    UserConfig::Instance().Skill_UpdateAmount(Draw(tables.SkillProbabilitiesConfigs(), shopConfig->grade, &SkillQuality,
                                                   tables.SkillConfigs(), [](const SkillConfig& s) { return s.type; }));
}

void ShopPrefab::OpenSpirit() {
    const JsonManager& tables = JsonManager::Instance();
    UserConfig::Instance().Spirit_UpdateAmount(Draw(tables.SpiritProbabilitiesConfigs(), shopConfig->grade,
                                                    &SpiritQuality, tables.SpiritConfigs(),
                                                    [](const SpiritConfig& s) { return s.type; }));
}

void ShopPrefab::Buy() {
    // Spirits take a check of their own, SpiritFits, in place of the plain diamond check; both are
    // given the price.
    const bool affordable = shopConfig->name == ShopType::精灵 ? PurchaseCheck::SpiritFits(shopConfig->diamond)
                                                               : PurchaseCheck::DiamondsCover(shopConfig->diamond);
    if (!affordable) return;
    // Drawn before the charge: a table fault leaves Buy by exception here, so no diamonds are
    // taken and no experience is added.
    Open();
    UserConfig::Instance().Diamond_Update(-shopConfig->diamond);
    GainExperience();
    // Comes last so that the refresh works from the record after its experience, and possibly its
    // level, has changed.
    UIManager::Instance()->GetPanel<ShopPanel>(PanelType::Shop).RefreshPrefab(shopConfig);
}

void ShopPrefab::Open() {
    try {
        switch (shopConfig->name) {
            case ShopType::精灵: OpenSpirit(); return;
            case ShopType::功法: OpenSkill(); return;
            case ShopType::武器: OpenEquipment(); return;
        }
        // Each case returns, so only a value outside the three kinds gets here; throwing inside
        // the try gives it the same message as a table fault.
        throw std::runtime_error(BOX_ERROR);
    } catch (const std::runtime_error&) {
        Refuse(TABLE_FAULT_MSG);
        // A bare throw passes on the original exception, which also keeps Buy from going on to the
        // charge.
        throw;
    }
}

void ShopPrefab::GainExperience() {
    // Stops a shop at its highest level from collecting experience and from reaching UpGrade
    // again.
    if (shopConfig->grade == shopConfig->maxgrade) return;
    shopConfig->nowep += PURCHASE_EP;
    // Reaching the limit is enough: with maxep 100, a purchase at nowep 90 brings 100 and levels
    // the shop up at once.
    if (shopConfig->nowep >= shopConfig->maxep) shopConfig->UpGrade();
}

void ShopPrefab::ShowOdds() {
    auto& odds = UIManager::Instance()->ShowPanel<ProbabilityPanel>(PanelType::Probability);
    odds.SetShopConfig(shopConfig);
}
