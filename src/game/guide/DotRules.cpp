#include "game/guide/DotRules.h"

#include <algorithm>

#include "engine/DateTime.h"
#include "game/config/StateType.h"
#include "game/config/UserConfig.h"
#include "game/rules/Gates.h"
#include "game/rules/OfflineReward.h"
#include "game/tool/ConstValue.h"

namespace {

std::string Today() { return engine::DateTime::Now().ToShortDateString(); }

bool SectOpen(UserConfig& profile) { return Gates::SECT.OpenTo(*profile.Role()); }

// A sign-in without the network date is stamped with the zero date, which the sign-in button
// takes for today while the date stays missing.
bool SigninWaits(UserConfig& profile) {
    return profile.SigninTime() != Today() && profile.SigninTime() != engine::DateTime().ToShortDateString();
}

bool OfflineRewardWaits(UserConfig& profile) { return OfflineReward::Pays(profile.GetUserInfo().offline_minutes); }

bool AdvertsLeft(UserConfig& profile) { return profile.ADAmount() > 0; }

bool CaveClaimWaits(UserConfig& profile) {
    return SectOpen(profile) && profile.GetSectConfig()->cave->gettime != Today();
}

bool SectLevelAffordable(UserConfig& profile) {
    const SectConfig& sect = *profile.GetSectConfig();
    return SectOpen(profile) && sect.grade != sect.maxgrade && profile.Gold() >= sect.gold;
}

bool CaveLevelAffordable(UserConfig& profile) {
    const CaveConfig& cave = *profile.GetSectConfig()->cave;
    return SectOpen(profile) && cave.grade != cave.maxgrade && profile.Gold() >= cave.gold;
}

bool BreakthroughReady(UserConfig& profile) {
    const RoleConfig& role = *profile.Role();
    const auto pill = profile.Dan_Find(ConstValue::ZHUJI_DAN);
    return role.accumulation >= role.stateConfig.time && role.stateConfig.type != StateType::渡劫巅峰 && pill &&
           pill->amount > 0;
}

bool PassiveAffordable(UserConfig& profile) {
    const RoleConfig& role = *profile.Role();
    return role.passivegrade != role.maxpassivegrade && profile.Gold() >= role.passivegold;
}

bool DrawCovered(UserConfig& profile) {
    return std::any_of(profile.ShopList().begin(), profile.ShopList().end(),
                       [&profile](const auto& shop) { return profile.Diamond() >= shop->diamond; });
}

bool SpareWeapon(UserConfig& profile) {
    return std::any_of(profile.EquipmentList().begin(), profile.EquipmentList().end(), [](const auto& item) {
        return item->amount >= ConstValue::UPGRADE_AMOUNT && item->grade != item->maxgrade;
    });
}

bool SpareTechnique(UserConfig& profile) {
    return std::any_of(profile.SkillList().begin(), profile.SkillList().end(), [](const auto& item) {
        return item->amount >= ConstValue::UPGRADE_AMOUNT && item->skilled != item->maxskilled;
    });
}

const std::vector<DotRules::Rule> kRules = {
    {"sign-in", SigninWaits, {"DownPanel/other_Btn", "OtherPanel/signin_Btn"}},
    {"offline reward", OfflineRewardWaits, {"DownPanel/other_Btn", "OtherPanel/offline_Btn"}},
    {"adverts left", AdvertsLeft, {"DownPanel/other_Btn", "OtherPanel/ad_Btn"}},
    {"cave claim", CaveClaimWaits, {"DownPanel/sect_Btn", "SectPanel/cave_Btn", "CavePanel/get_Btn"}},
    {"sect level", SectLevelAffordable, {"DownPanel/sect_Btn", "SectPanel/up_Btn"}},
    {"cave level", CaveLevelAffordable, {"DownPanel/sect_Btn", "SectPanel/cave_Btn", "CavePanel/open_Btn"}},
    {"breakthrough", BreakthroughReady, {"DownPanel/role_Btn", "RolePanel/state_Btn"}},
    {"passive level", PassiveAffordable, {"DownPanel/role_Btn", "RolePanel/passive_up_Btn"}},
    {"draw", DrawCovered, {"DownPanel/shop_Btn"}},
    {"spare weapon", SpareWeapon, {"DownPanel/bag_Btn", "BagPanel/equipment_Btn"}},
    {"spare technique", SpareTechnique, {"DownPanel/bag_Btn", "BagPanel/skill_Btn"}},
};

}  // namespace

std::span<const DotRules::Rule> DotRules::All() { return kRules; }
