#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/config/EquipmentProbability.h"
#include "game/config/ShopConfig.h"
#include "game/config/SkillProbability.h"
#include "game/config/SpiritProbability.h"

// One gacha shop of the shop panel: its kind, price, level and progress, the purchase of one
// random item for diamonds, and the way to the shop's odds. The shop panel makes one per shop.
class ShopPrefab : public engine::Behaviour {
public:
    // Shop experience a purchase adds below the highest level.
    static constexpr int32_t PURCHASE_EP = 10;
    static inline const std::string BOX_ERROR = "开箱错误";
    // What the player is told when the game tables cannot serve a purchase.
    static inline const std::string TABLE_FAULT_MSG = "商店数据错误";

    const std::shared_ptr<ShopConfig>& GetShopConfig() const { return shopConfig; }
    // Keeps the profile's record itself and redraws the entry from it.
    void SetShopConfig(std::shared_ptr<ShopConfig> shop);

    void Awake() override;

    // One draw each, given to the player through the profile: the roll's class at the shop's
    // level, then the first item of that class. A fault of the tables throws before anything
    // is given.
    void OpenEquipment();
    void OpenSkill();
    void OpenSpirit();

    // The class of the roll `a` by the row's thresholds; "概率错误" when it is above them all.
    static int32_t EquipmentQuality(int32_t a, const EquipmentProbability& probabilityConfig);
    static int32_t SkillQuality(int32_t a, const SkillProbability& probabilityConfig);
    static int32_t SpiritQuality(int32_t a, const SpiritProbability& probabilityConfig);

    // Set by the template.
    engine::Text* name_Txt = nullptr;
    engine::GameObject* seal = nullptr;  // the seal of the kind it sells
    engine::Text* diamond_Txt = nullptr;
    engine::Text* grade_Txt = nullptr;
    engine::Text* ep_Txt = nullptr;
    engine::Button* buy_Btn = nullptr;
    engine::Button* probability_Btn = nullptr;

private:
    // The buy button: checks, the draw, then the price and the shop's experience.
    void Buy();
    // The draw of the shop's kind; the player hears of a table fault before it propagates.
    void Open();
    void GainExperience();
    void ShowOdds();

    std::shared_ptr<ShopConfig> shopConfig;
};
