/*
 * Decides, from the profile as it stands, which buttons are worth a tap. Each rule in the table
 * pairs one predicate with the buttons it lights, and callers walk the table through All(). Costs
 * and stones held are asked of Means and the sect's opening of Gates, while the predicates add the
 * limits that would make a tap pointless, such as a level already at its top. The predicates store
 * nothing, so an answer holds only until the profile changes.
 */
#include "game/guide/DotRules.h"

#include <algorithm>

#include "engine/DateTime.h"
#include "game/config/ShopConfig.h"
#include "game/config/SkillQuality.h"
#include "game/config/StateType.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/rules/Gates.h"
#include "game/rules/Means.h"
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
    // Compared for inequality, not order: any stored date other than today's short date counts as
    // a claim still waiting.
    return SectOpen(profile) && profile.GetSectConfig()->cave->gettime != Today();
}

bool SectLevelAffordable(UserConfig& profile) {
    const SectConfig& sect = *profile.GetSectConfig();
    return SectOpen(profile) && sect.grade != sect.maxgrade && Means::SectLevel(profile);
}

bool CaveLevelAffordable(UserConfig& profile) {
    // Read before the gate is tested, so the sect and its cave must exist even while the sect is
    // closed to the role.
    const CaveConfig& cave = *profile.GetSectConfig()->cave;
    return SectOpen(profile) && cave.grade != cave.maxgrade && Means::CaveLevel(profile);
}

// A pill the sect's level lets it refine, with the gold for one and a refining left today.
bool RefiningPaid(UserConfig& profile) {
    const int32_t sect = profile.GetSectConfig()->grade;
    const auto& pills = JsonManager::Instance().DanConfigs();
    // One pill has to pass both tests: a sect of grade 3 with the means for a grade 5 pill alone
    // lights nothing.
    return SectOpen(profile) && std::any_of(pills.begin(), pills.end(), [&profile, sect](const auto& pill) {
               return sect >= pill->grade && Means::Refining(profile, *pill);
           });
}

// The unlock grade itself is enough: an artefact with unlockgrade 4 counts from sect grade 4 on.
// The artefact rules need this test because the list also holds locked artefacts.
bool Unlocked(UserConfig& profile, const MagicConfig& artefact) {
    return profile.GetSectConfig()->grade >= artefact.unlockgrade;
}

bool ArtefactLevelAffordable(UserConfig& profile) {
    return SectOpen(profile) &&
           std::any_of(profile.MagicList().begin(), profile.MagicList().end(), [&profile](const auto& artefact) {
               return Unlocked(profile, *artefact) && artefact->grade != artefact->maxgrade &&
                      Means::ArtefactLevel(profile, *artefact);
           });
}

// A re-roll stone and an unlocked artefact whose growth a re-roll can still raise.
bool WashStoneToUse(UserConfig& profile) {
    return SectOpen(profile) && Means::StonesHeld(profile, ConstValue::WASHSTONE_PROP) > 0 &&
           std::any_of(profile.MagicList().begin(), profile.MagicList().end(), [&profile](const auto& artefact) {
               // The highest growth counted as reachable is maxrange - 1: with maxrange 10, an
               // artefact at 8 still lights the dot and one at 9 does not.
               return Unlocked(profile, *artefact) && artefact->grow < artefact->maxrange - 1;
           });
}

bool BreakthroughReady(UserConfig& profile) {
    // The last state is ruled out first, so Means is not asked about a breakthrough from it.
    return profile.Role()->stateConfig.type != StateType::渡劫巅峰 && Means::Breakthrough(profile);
}

bool PassiveAffordable(UserConfig& profile) {
    const RoleConfig& role = *profile.Role();
    return role.passivegrade != role.maxpassivegrade && Means::PassiveLevel(profile);
}

bool DrawCovered(UserConfig& profile) {
    // Uses the same test as a shop's own entry, so the navigation dot cannot disagree with the
    // entries behind it.
    return std::any_of(profile.ShopList().begin(), profile.ShopList().end(),
                       [&profile](const auto& shop) { return DotRules::DrawWaits(profile, *shop); });
}

bool SpareWeapon(UserConfig& profile) {
    return std::any_of(profile.EquipmentList().begin(), profile.EquipmentList().end(), [](const auto& item) {
        // Both conditions must hold for the same weapon; copies of one already at its top grade do
        // not count towards another.
        return item->amount >= ConstValue::UPGRADE_AMOUNT && item->grade != item->maxgrade;
    });
}

// A strengthening stone and a weapon below its top strengthening level.
bool StrengthStoneToUse(UserConfig& profile) {
    return Means::StonesHeld(profile, ConstValue::STRENGTHSTONE_PROP) > 0 &&
           std::any_of(profile.EquipmentList().begin(), profile.EquipmentList().end(),
                       [](const auto& item) { return item->strengthgrade != item->maxstrengthgrade; });
}

// A star-raising stone and a technique of full proficiency below the top star.
bool StarStoneToUse(UserConfig& profile) {
    return Means::StonesHeld(profile, ConstValue::UPSTARSTONE_PROP) > 0 &&
           std::any_of(profile.SkillList().begin(), profile.SkillList().end(), [](const auto& item) {
               // Full proficiency is required here, while SpareTechnique requires it to be
               // missing, so a single technique never satisfies both rules at once.
               return item->skilled == item->maxskilled && item->quality != SkillQuality::九星;
           });
}

bool SpareTechnique(UserConfig& profile) {
    return std::any_of(profile.SkillList().begin(), profile.SkillList().end(), [](const auto& item) {
        return item->amount >= ConstValue::UPGRADE_AMOUNT && item->skilled != item->maxskilled;
    });
}

// Several rules may name the same button, which is how one dot answers for several states. A rule
// lists the buttons along the way to the action as well as the last one, so the player is led from
// the navigation bar inwards. The paths are matched as whole strings against those given to
// DotView::AddDot; a misspelt one lights nothing and raises no error. The table is built during
// static initialisation, so All() must not be called from another file's static initialiser.
const std::vector<DotRules::Rule> kRules = {
    {"sign-in", SigninWaits, {"DownPanel/other_Btn", "OtherPanel/signin_Btn"}},
    {"offline reward", OfflineRewardWaits, {"DownPanel/other_Btn", "OtherPanel/offline_Btn"}},
    {"adverts left", AdvertsLeft, {"DownPanel/other_Btn", "OtherPanel/ad_Btn"}},
    {"cave claim", CaveClaimWaits, {"DownPanel/sect_Btn", "SectPanel/cave_Btn", "CavePanel/get_Btn"}},
    {"sect level", SectLevelAffordable, {"DownPanel/sect_Btn", "SectPanel/up_Btn"}},
    {"cave level", CaveLevelAffordable, {"DownPanel/sect_Btn", "SectPanel/cave_Btn", "CavePanel/open_Btn"}},
    {"refining", RefiningPaid, {"DownPanel/sect_Btn", "SectPanel/refinedan_Btn"}},
    {"artefact level", ArtefactLevelAffordable, {"DownPanel/sect_Btn", "SectPanel/magic_Btn"}},
    {"re-roll stone", WashStoneToUse, {"DownPanel/sect_Btn", "SectPanel/magic_Btn"}},
    {"breakthrough", BreakthroughReady, {"DownPanel/role_Btn", "RolePanel/state_Btn"}},
    {"passive level", PassiveAffordable, {"DownPanel/role_Btn", "RolePanel/passive_up_Btn"}},
    {"draw", DrawCovered, {"DownPanel/shop_Btn"}},
    {"spare weapon", SpareWeapon, {"DownPanel/bag_Btn", "BagPanel/equipment_Btn"}},
    {"spare technique", SpareTechnique, {"DownPanel/bag_Btn", "BagPanel/skill_Btn"}},
    {"strengthening stone", StrengthStoneToUse, {"DownPanel/bag_Btn", "BagPanel/equipment_Btn"}},
    {"star-raising stone", StarStoneToUse, {"DownPanel/bag_Btn", "BagPanel/skill_Btn"}},
};

}  // namespace

// The span views the static table, so callers may keep it for as long as the program runs.
std::span<const DotRules::Rule> DotRules::All() { return kRules; }

// Only the spirit shop is held to a capacity: with the spirit list full its draw stops counting,
// however many diamonds there are, while the other shops depend on Means::Draw alone.
bool DotRules::DrawWaits(UserConfig& profile, const ShopConfig& shop) {
    return Means::Draw(profile, shop) &&
           (shop.name != ShopType::精灵 || profile.SpiritList().size() < ConstValue::SPIRIT_CAPACITY);
}
