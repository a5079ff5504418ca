/*
 * Checks the tables of things a player holds, one table per method, and adds what is wrong to the
 * fault list shared with the other domains. Each method leaves at once when its own table is
 * unreadable, and otherwise goes on after a fault, so one run tells as much as it can. Weapons,
 * techniques, spirits and artefacts are checked row by row, while stones and pills go through one
 * common check with the names that are asked for. Artefacts, stones and pills also look at the
 * sect table, which may be absent.
 */
#include "game/tool/tablecheck/ItemsCheck.h"

#include <optional>

#include "game/config/EquipmentQuality.h"
#include "game/config/SkillQuality.h"
#include "game/config/SkillType.h"
#include "game/config/SpiritType.h"
#include "game/manager/JsonManager.h"
#include "game/tool/ConstValue.h"
#include "game/tool/tablecheck/TableRules.h"

using namespace tablerules;

void ItemsCheck::Weapons() {
    // TablesCheck has already listed an unreadable table as one fault, so its content must not add
    // more.
    if (!Readable({kEquipment})) return;
    const auto& weapons = tables_.EquipmentConfigs();
    CheckUniqueKeys(weapons, kEquipment, "id", &EquipmentConfig::id, faults_);
    for (size_t i = 0; i < weapons.size(); ++i) {
        const EquipmentConfig& weapon = *weapons[i];
        // The weapon odds draw by quality, so a value outside the enum would belong to no class.
        CheckMember<EquipmentQuality::神话>(faults_, kEquipment, i, "quality", weapon.quality, "quality");
        if (weapon.amount < 1) Add(kEquipment, i, "amount", "a draw must give at least one copy");
        CheckBetween(faults_, kEquipment, i, "grade", weapon.grade, 1, weapon.maxgrade, "level", "maxgrade");
        // Strengthening starts from 0, unlike the level, which starts from 1.
        CheckBetween(faults_, kEquipment, i, "strengthgrade", weapon.strengthgrade, 0, weapon.maxstrengthgrade,
                     "strengthening level", "maxstrengthgrade");
    }
}

void ItemsCheck::Techniques() {
    if (!Readable({kSkill})) return;
    const auto& skills = tables_.SkillConfigs();
    CheckUniqueKeys(skills, kSkill, "id", &SkillConfig::id, faults_);
    for (size_t i = 0; i < skills.size(); ++i) {
        const SkillConfig& skill = *skills[i];
        // The tier is the class the technique odds draw by; the star is a separate scale.
        CheckMember<SkillType::九阶>(faults_, kSkill, i, "type", skill.type, "tier");
        CheckMember<SkillQuality::九星>(faults_, kSkill, i, "quality", skill.quality, "star");
        if (skill.amount < 1) Add(kSkill, i, "amount", "a draw must give at least one copy");
        CheckBetween(faults_, kSkill, i, "skilled", skill.skilled, 1, skill.maxskilled, "proficiency", "maxskilled");
    }
}

void ItemsCheck::Spirits() {
    if (!Readable({kSpirit})) return;
    const auto& spirits = tables_.SpiritConfigs();
    for (size_t i = 0; i < spirits.size(); ++i) {
        const SpiritConfig& spirit = *spirits[i];
        CheckMember<SpiritType::SSS>(faults_, kSpirit, i, "type", spirit.type, "grade letter");
        // Equal bounds pass: 5 to 5 is a range of one value.
        if (spirit.minqualification > spirit.maxqualification) {
            Add(kSpirit, i, "maxqualification", "below minqualification");
        }
        CheckLeveling(faults_, kSpirit, i, spirit.grade, spirit.maxgrade, spirit.ep);
    }
}

// Artefacts: unlocking at rising sect levels, the first at the sect's starting level.
void ItemsCheck::Artefacts() {
    if (!Readable({kMagic})) return;
    const auto& artefacts = tables_.MagicConfigs();
    // The fault belongs to no record. The loop below then does nothing, and the later test for an
    // empty list keeps front() from being called.
    if (artefacts.empty()) Add(kMagic, std::nullopt, "", "no artefact");
    for (size_t i = 0; i < artefacts.size(); ++i) {
        const MagicConfig& artefact = *artefacts[i];
        CheckMember<EquipmentQuality::神话>(faults_, kMagic, i, "quality", artefact.quality, "quality");
        if (artefact.minrange > artefact.maxrange) Add(kMagic, i, "maxrange", "below minrange");
        CheckBetween(faults_, kMagic, i, "grade", artefact.grade, 1, artefact.maxgrade, "level", "maxgrade");
        // The whole list and the index are passed because a row is judged against the one before
        // it.
        if (!KeepsRising(artefacts, i, [](const auto& row) { return row->unlockgrade; })) {
            Add(kMagic, i, "unlockgrade", "unlocks before the artefact listed before it");
        }
    }
    const auto& sect = tables_.GetSectConfig();
    // The order of the tests matters: the sect and the first artefact are touched only once both
    // are known to exist. With a sect starting at level 1, a first artefact unlocking at 2 is a
    // fault and one unlocking at 1 is not.
    if (Readable({kSect}) && sect && !artefacts.empty() && artefacts.front()->unlockgrade > sect->grade) {
        Add(kMagic, 0, "unlockgrade", "the first artefact must unlock at the sect's starting level");
    }
}

void ItemsCheck::Props() {
    if (!Readable({kProp})) return;
    const auto& sect = tables_.GetSectConfig();
    // Without a sect there is no maximum level to hand over, so nullopt takes its place and the
    // stones are still checked.
    CheckGoods(tables_.PropConfigs(), kProp,
               {ConstValue::STRENGTHSTONE_PROP, ConstValue::UPSTARSTONE_PROP, ConstValue::WASHSTONE_PROP},
               sect ? std::optional<int32_t>(sect->maxgrade) : std::nullopt, faults_);
}

void ItemsCheck::Pills() {
    if (!Readable({kDan})) return;
    const auto& sect = tables_.GetSectConfig();
    // The pills follow the same path as the stones, with their own table and names.
    CheckGoods(tables_.DanConfigs(), kDan,
               {ConstValue::ZHENYUAN_DAN, ConstValue::ZHUJI_DAN, ConstValue::SHENHUN_DAN, ConstValue::XIUSUI_DAN,
                ConstValue::HUANGLONG_DAN, ConstValue::JULING_DAN, ConstValue::BUTIAN_DAN},
               sect ? std::optional<int32_t>(sect->maxgrade) : std::nullopt, faults_);
}
