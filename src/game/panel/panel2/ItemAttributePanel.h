#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/panel/BasePanel.h"

// The detail of one weapon or technique of the bag: its name and seal, copies, quality, state,
// description and needs, and the buttons to use it, upgrade it with a spare copy, improve it with
// a stone, or go back. EquipmentAttributePanel and SkillAttributePanel derive from it and say
// what their own labels and actions mean.
class ItemAttributePanel : public BasePanel {
public:
    // The first showing binds the four buttons, in the bar's order.
    void Awake() override;

    // Set by the scene.
    engine::Button* equip_Btn = nullptr;
    engine::Button* up_Btn = nullptr;
    engine::Button* cancel_Btn = nullptr;
    engine::Text* name_Txt = nullptr;
    engine::GameObject* seal = nullptr;  // the seal of its kind, in its grade's colour
    engine::Text* amount_Txt = nullptr;
    engine::Text* type_Txt = nullptr;
    engine::Text* equip_Txt = nullptr;
    engine::Text* about_Txt = nullptr;  // the item's description
    engine::Text* needs_Txt = nullptr;  // what its actions ask, and what the player holds of it

protected:
    // What the shared labels show of an item.
    struct Shared {
        const std::optional<std::string>& name;
        int32_t grade;  // the grade its seal is tinted by
        std::string quality;
        int32_t amount;
        bool worn;
        const std::optional<std::string>& about;
        const std::string& stone;  // the stone its improvement spends
        const char* improvement;
    };
    void ShowShared(const Shared& item);

    // Refuses an upgrade without a spare copy, then one at the cap; true when it may go on.
    static bool MayUpgrade(int32_t amount, int32_t level, int32_t cap);
    // Takes one stone named `stone`; false, after the refusal, when none is held.
    static bool SpendStone(const std::string& stone);

    // The improvement's own button (strengthen, raise a star).
    virtual engine::Button* ImproveButton() const = 0;
    virtual void OnEquip() = 0;
    virtual void OnUpGrade() = 0;
    virtual void OnImprove() = 0;
    virtual void OnCancel() = 0;
};
