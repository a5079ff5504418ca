#pragma once
#include <memory>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/config/SkillConfig.h"
#include "game/prefab/BasePrefab.h"

// One technique of the bag's technique list: its name in its tier's colour, whether it is in
// use, and its proficiency; a tap opens the technique's detail panel. SkillPanel makes one each.
class SkillPrefab : public BasePrefab {
public:
    PrefabType prefabType() const override { return PrefabType::Skill; }

    const std::shared_ptr<SkillConfig>& GetSkillConfig() const { return skillConfig; }
    // Keeps the profile's record itself and redraws every label from it.
    void SetSkillConfig(std::shared_ptr<SkillConfig> skill);

    void Awake() override;

    // Set by the template.
    engine::Text* name_Txt = nullptr;
    engine::GameObject* seal = nullptr;  // the seal of its kind, in its grade's colour
    engine::Text* equip_Txt = nullptr;
    engine::Text* grade_Txt = nullptr;
    engine::Button* t_Btn = nullptr;

private:
    std::shared_ptr<SkillConfig> skillConfig;
};
