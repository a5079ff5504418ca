#pragma once
#include <memory>
#include <utility>

#include "game/config/SkillConfig.h"
#include "game/prefab/InUseEntry.h"

// One technique of the bag's technique list: its name in its tier's colour, whether it is in
// use, and its proficiency; a tap opens the technique's detail panel. SkillPanel makes one each.
class SkillPrefab : public InUseEntry<SkillConfig> {
public:
    PrefabType prefabType() const override { return PrefabType::Skill; }

    const std::shared_ptr<SkillConfig>& GetSkillConfig() const { return record(); }
    // Keeps the profile's record itself and redraws every label from it.
    void SetSkillConfig(std::shared_ptr<SkillConfig> skill) { SetRecord(std::move(skill)); }

private:
    void Draw(const SkillConfig& skill) override;
    void OpenDetail(const std::shared_ptr<SkillConfig>& skill) override;
};
