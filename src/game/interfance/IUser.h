#pragma once
#include <cstdint>
#include <memory>

#include "game/config/ChallengeConfig.h"
#include "game/config/EquipmentConfig.h"
#include "game/config/MagicConfig.h"
#include "game/config/MapConfig.h"
#include "game/config/SkillConfig.h"

// The player profile's set of game actions, declared for the profile and the panels to adopt.
// The profile carries its own actions of these names without deriving from it.
class IUser {
public:
    virtual ~IUser() = default;
    virtual void ChallengeMap(const MapConfig& mapConfig) = 0;
    virtual void UpGrade() = 0;
    virtual void AddEp(int32_t epamount) = 0;
    virtual void OpenBox() = 0;
    virtual void ChallengeSuccess(std::shared_ptr<ChallengeConfig> challengeConfig) = 0;
    virtual void Strengthen() = 0;
    virtual void Box_Update(int32_t amount) = 0;
    virtual void Equipment_UpGrade(const std::shared_ptr<EquipmentConfig>& equipment) = 0;
    virtual void Equipment_Equip(const std::shared_ptr<EquipmentConfig>& equipment) = 0;
    virtual void Equipment_UpdateAmount(const std::shared_ptr<EquipmentConfig>& equipment) = 0;
    virtual void Skill_Equip(const std::shared_ptr<SkillConfig>& skillConfig) = 0;
    virtual void Skill_UpdateAmount(const std::shared_ptr<SkillConfig>& skillConfig) = 0;
    virtual void Skill_UpGrade(const std::shared_ptr<SkillConfig>& skillConfig) = 0;
    virtual void Magic_UpGrade(const std::shared_ptr<MagicConfig>& magicConfig) = 0;
    virtual void Magic_Equip(const std::shared_ptr<MagicConfig>& magicConfig) = 0;
};
