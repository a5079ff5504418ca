#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/config/ChallengeConfig.h"
#include "game/config/ConstitutionConfig.h"
#include "game/config/DanConfig.h"
#include "game/config/EnemyConfig.h"
#include "game/config/EquipmentConfig.h"
#include "game/config/EquipmentProbability.h"
#include "game/config/MagicConfig.h"
#include "game/config/MapConfig.h"
#include "game/config/PropConfig.h"
#include "game/config/RoleConfig.h"
#include "game/config/SectConfig.h"
#include "game/config/ShopConfig.h"
#include "game/config/SkillConfig.h"
#include "game/config/SkillProbability.h"
#include "game/config/SoulConfig.h"
#include "game/config/SpiritConfig.h"
#include "game/config/SpiritProbability.h"
#include "game/config/StateConfig.h"

// The game tables: every map, enemy, boss, item, realm, soul stage, constitution, shop and odds
// row, and the starting character and sect, read once from the eighteen JSON resources. The
// profile, the panels and the battles read them; `tables check` inspects them.
class JsonManager {
public:
    // The text of a resource by name ("json/Map"); throws when it cannot be read.
    using TextLoader = std::function<std::string(const std::string& resource)>;
    // Told of a table that could not be read or parsed, with the reader's message.
    using FaultHandler = std::function<void(const std::string& resource, const std::string& message)>;

    // The game's tables; the first call loads them through the engine's resources and fails
    // with a TableError naming the resource, the place and the reason when one is missing or
    // malformed.
    static JsonManager& Instance();
    // Drops the tables so that the next Instance() loads them anew.
    static void Reset();

    // Loads the eighteen tables through `loadText`, in load order. Without `onFault` the first
    // table that fails throws a TableError; with it each failing table is reported and left empty (null for
    // the character and the sect).
    explicit JsonManager(const TextLoader& loadText, const FaultHandler& onFault = nullptr);
    JsonManager(const JsonManager&) = delete;
    JsonManager& operator=(const JsonManager&) = delete;

    const std::vector<std::shared_ptr<ChallengeConfig>>& ChallengeConfigs() const { return challengeConfigs; }
    const std::vector<MapConfig>& MapConfigs() const { return mapConfigs; }
    const std::vector<EnemyConfig>& EndlessConfigs() const { return endlessConfigs; }
    const std::vector<std::shared_ptr<SkillConfig>>& SkillConfigs() const { return skillConfigs; }
    const std::vector<std::shared_ptr<EquipmentConfig>>& EquipmentConfigs() const { return equipmentConfigs; }
    const std::vector<std::shared_ptr<MagicConfig>>& MagicConfigs() const { return magicConfigs; }
    const std::vector<std::shared_ptr<SpiritConfig>>& SpiritConfigs() const { return spiritConfigs; }
    const std::vector<std::shared_ptr<PropConfig>>& PropConfigs() const { return propConfigs; }
    const std::shared_ptr<RoleConfig>& GetRoleConfig() const { return roleConfig; }
    const std::vector<StateConfig>& StateConfigs() const { return stateConfigs; }
    const std::vector<std::shared_ptr<ShopConfig>>& ShopConfigs() const { return shopConfigs; }
    const std::vector<EquipmentProbability>& EquipmentProbabilitiesConfigs() const {
        return equipmentprobabilitiesConfigs;
    }
    const std::vector<SkillProbability>& SkillProbabilitiesConfigs() const { return skillprobabilitiesConfigs; }
    const std::vector<SpiritProbability>& SpiritProbabilitiesConfigs() const { return spiritprobabilitiesConfigs; }
    const std::vector<SoulConfig>& SoulConfigs() const { return soulConfigs; }
    const std::vector<ConstitutionConfig>& ConstitutionConfigs() const { return constitutionConfigs; }
    const std::shared_ptr<SectConfig>& GetSectConfig() const { return sectConfig; }
    const std::vector<std::shared_ptr<DanConfig>>& DanConfigs() const { return danConfigs; }

private:
    // Calls `visit(resource, field)` for each table in load order.
    template <class Visit>
    void Tables(Visit&& visit);

    std::vector<std::shared_ptr<ChallengeConfig>> challengeConfigs;
    std::vector<MapConfig> mapConfigs;
    std::vector<EnemyConfig> endlessConfigs;
    std::vector<std::shared_ptr<SkillConfig>> skillConfigs;
    std::vector<std::shared_ptr<EquipmentConfig>> equipmentConfigs;
    std::vector<std::shared_ptr<MagicConfig>> magicConfigs;
    std::vector<std::shared_ptr<SpiritConfig>> spiritConfigs;
    std::vector<std::shared_ptr<PropConfig>> propConfigs;
    std::shared_ptr<RoleConfig> roleConfig;
    std::vector<StateConfig> stateConfigs;
    std::vector<std::shared_ptr<ShopConfig>> shopConfigs;
    std::vector<EquipmentProbability> equipmentprobabilitiesConfigs;
    std::vector<SkillProbability> skillprobabilitiesConfigs;
    std::vector<SpiritProbability> spiritprobabilitiesConfigs;
    std::vector<SoulConfig> soulConfigs;
    std::vector<ConstitutionConfig> constitutionConfigs;
    std::shared_ptr<SectConfig> sectConfig;
    std::vector<std::shared_ptr<DanConfig>> danConfigs;
};
