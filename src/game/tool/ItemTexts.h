#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"

// The texts and the name colour that the entries and detail panels of the bag, the spirits and
// the artefacts share, so each reads the same in the list and in the detail.
class ItemTexts {
public:
    ItemTexts() = delete;

    static inline const std::string AMOUNT = "数量:";
    static inline const std::string WORN = "配备中";

    // "数量:{0}".
    static std::string Amount(int32_t amount) { return AMOUNT + std::to_string(amount); }
    // "伤害+{0}" with an item's attack.
    static std::string Damage(int32_t attack) { return "伤害+" + std::to_string(attack); }
    // "品质:{0}" with the name of an item's grade.
    static std::string Quality(const std::string& grade) { return "品质:" + grade; }
    // "状态:配备中" or "状态:未配备".
    static std::string WornState(bool worn) { return worn ? "状态:" + WORN : "状态:未配备"; }
    // What a weapon's or technique's actions ask, with what the player holds of it: "升级需2件（持有1） ·
    // 强化消耗强化石（持有3）", for the detail sheets under their values.
    static std::string Needs(int32_t copies, const std::string& stone, const std::string& action);
    // The item's own description, or a line saying it has none.
    static std::string About(const std::optional<std::string>& introduce);
    // The grade colour of an item's name (ConstValue::Colors), or none for a grade outside the table.
    static std::optional<engine::Color> GradeColor(int32_t grade);
    // Black or white, whichever reads on a fill of that colour.
    static engine::Color InkOn(const engine::Color& fill);

    // The one character of an item's kind its seal holds, in every entry, detail and shop card.
    static inline const std::string SEAL_WEAPON = "剑";
    static inline const std::string SEAL_SKILL = "功";
    static inline const std::string SEAL_STONE = "石";
    static inline const std::string SEAL_PILL = "丹";
    static inline const std::string SEAL_SPIRIT = "宠";
    static inline const std::string SEAL_ARTEFACT = "宝";
    // Fills a seal (an object with an Image and the Text of its character) with the grade's colour
    // and writes its character in black or white, whichever reads on it; a grade outside the table
    // leaves the seal as it was, and so does a null seal.
    static void TintSeal(engine::GameObject* seal, int32_t grade);
};
