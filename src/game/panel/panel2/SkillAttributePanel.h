#pragma once
#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Text.h"
#include "game/config/SkillConfig.h"
#include "game/panel/panel2/ItemAttributePanel.h"

// The detail of one technique of the bag: beside the shared labels its proficiency, stars and
// attack; it is put to use, trained with a spare copy, or raised a star with a stone. A technique
// entry of the bag opens it; the profile's upgrade writes the technique into it again.
class SkillAttributePanel : public ItemAttributePanel {
public:
    static inline const std::string MAX_STAR_MSG = "已达到最高等级";
    // The label of the state after a technique is put to use here, until it is next shown.
    static inline const std::string EQUIP_TEXT = "配备";

    PanelType panelType() const override { return PanelType::SkillAttribute; }

    const std::shared_ptr<SkillConfig>& GetSkillConfig() const { return skillConfig; }
    // Keeps the profile's record itself and fills every label from it.
    void SetSkillConfig(std::shared_ptr<SkillConfig> skill);

    // Set by the scene.
    engine::Button* upstar_Btn = nullptr;
    engine::Text* skilled_Txt = nullptr;
    engine::Text* star_Txt = nullptr;
    engine::Text* introduce_Txt = nullptr;

protected:
    engine::Button* ImproveButton() const override { return upstar_Btn; }
    void OnEquip() override;
    void OnUpGrade() override;
    // Raises its star.
    void OnImprove() override;
    // Back to the bag as it was; the list shown there stays.
    void OnCancel() override;

private:
    std::shared_ptr<SkillConfig> skillConfig;
};
