#pragma once
#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/config/SkillConfig.h"
#include "game/panel/BasePanel.h"

// The detail of one technique of the bag: proficiency, copies, tier, stars and attack, and the
// buttons to use it, train it with a spare copy, raise its star with a stone, or go back.
// A technique entry of the bag opens it; the profile's upgrade writes the technique into it again.
class SkillAttributePanel : public BasePanel {
public:
    static inline const std::string MAX_STAR_MSG = "已达到最高等级";
    // The label of the state after a technique is put to use here, until it is next shown.
    static inline const std::string EQUIP_TEXT = "配备";

    PanelType panelType() const override { return PanelType::SkillAttribute; }

    const std::shared_ptr<SkillConfig>& GetSkillConfig() const { return skillConfig; }
    // Keeps the profile's record itself and fills every label from it.
    void SetSkillConfig(std::shared_ptr<SkillConfig> skill);

    void Awake() override;

    // Set by the scene.
    engine::Button* equip_Btn = nullptr;
    engine::Button* up_Btn = nullptr;
    engine::Button* upstar_Btn = nullptr;
    engine::Button* cancel_Btn = nullptr;
    engine::Text* name_Txt = nullptr;
    engine::GameObject* seal = nullptr;  // the seal of its kind, in its grade's colour
    engine::Text* skilled_Txt = nullptr;
    engine::Text* amount_Txt = nullptr;
    engine::Text* type_Txt = nullptr;
    engine::Text* star_Txt = nullptr;
    engine::Text* introduce_Txt = nullptr;
    engine::Text* equip_Txt = nullptr;
    engine::Text* about_Txt = nullptr;  // the item's description
    engine::Text* needs_Txt = nullptr;  // what its actions ask, and what the player holds of it

private:
    void OnEquip();
    void OnUpGrade();
    void OnUpStar();
    static void OnCancel();

    std::shared_ptr<SkillConfig> skillConfig;
};
