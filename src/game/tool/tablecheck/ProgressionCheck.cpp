/*
 * Checks the tables of a character's climb and files what breaks their rules. Each check returns
 * at once when its table could not be read, then walks the records and appends faults to the list
 * shared through the base class, either with Add or through the tablerules helpers. Nothing is
 * returned or thrown on a fault, so one run can report several. The checks keep no state of their
 * own between calls, so their order decides only the order of the faults.
 */
#include "game/tool/tablecheck/ProgressionCheck.h"

#include <map>
#include <string>
#include <utility>

#include "game/config/ChallengeConfig.h"
#include "game/config/ConstitutionType.h"
#include "game/config/EnemyConfig.h"
#include "game/config/MapType.h"
#include "game/config/SoulType.h"
#include "game/config/StateType.h"
#include "game/manager/JsonManager.h"
#include "game/rules/TowerCycle.h"
#include "game/tool/tablecheck/PacingRules.h"
#include "game/tool/tablecheck/TableRules.h"

using namespace tablerules;

namespace {

// The value KeepsRising compares for tower floors. Bosses need their own reader, because their
// enemy sits inside a record held by pointer.
constexpr auto HitPoints = [](const EnemyConfig& enemy) { return enemy.hp; };

}  // namespace

// Realms: one of each type from 无 to 渡劫巅峰; below the peak a breakthrough costs more and
// succeeds less often realm by realm, and every realm adds at least the attack of the one below.
void ProgressionCheck::Realms() {
    if (!Readable({kState})) return;
    const auto& realms = tables_.StateConfigs();
    // Maps each type to the index of its first record, so the rows may stand in any order in the
    // table; the walk below goes by type.
    const auto byType = OneOfEach<StateType::渡劫巅峰>(realms, TypeOf, kState, "realm", faults_);
    const int32_t peak = static_cast<int32_t>(StateType::渡劫巅峰);
    const StateConfig* previous = nullptr;
    for (int32_t type = 0; type <= peak; ++type) {
        const auto found = byType.find(type);
        if (found == byType.end()) {
            // The gap is already reported by OneOfEach. Forgetting the realm before it keeps the
            // next one from being compared across the gap: with type 3 missing, type 4 is not
            // measured against type 2.
            previous = nullptr;
            continue;
        }
        const StateConfig& realm = realms[found->second];
        // No breakthrough leads on from the peak, so its time and range are left unchecked and
        // only its attack is compared.
        const bool canBreakThrough = type < peak;
        if (canBreakThrough && realm.time < 0) Add(kState, found->second, "time", "a breakthrough cost below 0");
        if (previous != nullptr) {
            // The comparisons are strict, so a realm equal to the one below passes.
            if (realm.aggressivity < previous->aggressivity) {
                Add(kState, found->second, "aggressivity", "adds less attack than the realm below");
            }
            if (canBreakThrough && realm.time < previous->time) {
                Add(kState, found->second, "time", "a breakthrough costs less than from the realm below");
            }
            if (canBreakThrough && realm.range > previous->range) {
                Add(kState, found->second, "range", "a breakthrough is likelier than from the realm below");
            }
        }
        previous = &realm;
    }
}

// Soul stages: one of each type from 无 to 帝境后期, each adding at least the attack of the one below.
void ProgressionCheck::Souls() {
    if (!Readable({kSoul})) return;
    const auto& souls = tables_.SoulConfigs();
    // Starting from 0 means a first stage with negative attack is reported too. A missing stage
    // does not reset this value, unlike in Realms: the next stage present is compared with the
    // last one seen.
    int32_t previous = 0;
    // In type order, over the stages present.
    for (const auto& [type, record] : OneOfEach<SoulType::帝境后期>(souls, TypeOf, kSoul, "soul stage", faults_)) {
        if (souls[record].aggressivity < previous) {
            Add(kSoul, record, "aggressivity", "adds less attack than the stage below");
        }
        // Taken over even after a fault, so each stage answers only to its neighbour: attacks of
        // 10, 8 and 9 give one fault, at the 8.
        previous = souls[record].aggressivity;
    }
}

// Constitutions: one of each type; a new character's 普通 adds nothing.
void ProgressionCheck::Constitutions() {
    if (!Readable({kConstitution})) return;
    const auto& constitutions = tables_.ConstitutionConfigs();
    const auto byType =
        OneOfEach<ConstitutionType::混沌体>(constitutions, TypeOf, kConstitution, "constitution", faults_);
    const auto ordinary = byType.find(static_cast<int32_t>(ConstitutionType::普通));
    // A missing 普通 was already reported by OneOfEach, so only a value other than 0 is left to
    // catch.
    if (ordinary != byType.end() && constitutions[ordinary->second].value != 0) {
        Add(kConstitution, ordinary->second, "value", "普通 must add 0%");
    }
}

// Maps: a world each, enemy names, ranges with min <= max, and within a world every map at
// least as tough and as rewarding as the one before it.
void ProgressionCheck::Maps() {
    if (!Readable({kMap})) return;
    const auto& maps = tables_.MapConfigs();
    // Index of the latest row seen in each world. Maps are compared in table order within their
    // own world, so rows of different worlds may be interleaved.
    std::map<int32_t, size_t> lastOfWorld;
    for (size_t i = 0; i < maps.size(); ++i) {
        const MapConfig& map = maps[i];
        // A row of no known world is reported once and skipped, which also keeps it out of
        // lastOfWorld and so from being a later row's yardstick.
        if (!CheckMember<MapType::仙界>(faults_, kMap, i, "type", map.type, "world")) continue;
        if (map.enemynames.empty()) Add(kMap, i, "enemynames", "a map without enemy names");
        for (size_t n = 0; n < map.enemynames.size(); ++n) {
            // A name can be null as well as empty; null is tested first because the second test
            // dereferences it.
            if (!map.enemynames[n] || map.enemynames[n]->empty()) {
                Add(kMap, i, "enemynames[" + std::to_string(n) + "]", "an enemy without a name");
            }
        }
        // Pairs each JSON key with its field through member pointers, so that one loop applies the
        // same rules to experience, gold and hit points.
        const struct {
            const char* low;
            const char* high;
            int32_t MapConfig::*min;
            int32_t MapConfig::*max;
        } ranges[] = {{"minep", "maxep", &MapConfig::minep, &MapConfig::maxep},
                      {"mingold", "maxgold", &MapConfig::mingold, &MapConfig::maxgold},
                      {"minhp", "maxhp", &MapConfig::minhp, &MapConfig::maxhp}};
        // Must be looked up before lastOfWorld is updated at the end of the pass; otherwise the
        // map would be compared with itself.
        const auto before = lastOfWorld.find(static_cast<int32_t>(map.type));
        for (const auto& range : ranges) {
            if (map.*range.min > map.*range.max) {
                Add(kMap, i, range.high,
                    std::string(range.high) + " " + std::to_string(map.*range.max) + " is below " + range.low + " " +
                        std::to_string(map.*range.min));
            }
            if (before != lastOfWorld.end()) {
                const MapConfig& previous = maps[before->second];
                // Both ends are compared separately. After a map paying 10 to 20, one paying 12 to
                // 18 is faulted for its high end only.
                for (auto field : {std::pair{range.low, range.min}, std::pair{range.high, range.max}}) {
                    if (map.*field.second < previous.*field.second) {
                        Add(kMap, i, field.first,
                            "lower than on " + Text(previous.name) + ", the map before it in " + DisplayName(map.type));
                    }
                }
            }
        }
        // Testing the low end is enough: a high end below it has been reported above.
        if (map.minhp <= 0) Add(kMap, i, "minhp", "enemies need hit points above 0");
        // A row with faults still becomes the yardstick for the next one in its world, so one bad
        // value is not repeated down the table.
        lastOfWorld[static_cast<int32_t>(map.type)] = i;
    }
    // Worlds are numbered from 0, and one that no valid row named has no entry here.
    for (int32_t world = 0; world < EnumNames<MapType::仙界>::kCount; ++world) {
        if (!lastOfWorld.count(world)) {
            Add(kMap, std::nullopt, "type", "no map in " + DisplayName(static_cast<MapType>(world)));
        }
    }
}

// The tower: a whole cycle of floors, rising, and the last floor of a cycle below the first of
// the next (the first enemy toughened once).
void ProgressionCheck::Tower() {
    if (!Readable({kEndless})) return;
    const auto& floors = tables_.EndlessConfigs();
    constexpr auto cycle = static_cast<size_t>(TowerCycle::FLOORS);
    // A short table does not end the check: the floors present are still examined one by one.
    if (floors.size() < cycle) {
        Add(kEndless, std::nullopt, "",
            "the tower needs at least " + std::to_string(cycle) + " enemies, found " + std::to_string(floors.size()));
    }
    for (size_t i = 0; i < floors.size(); ++i) {
        if (!floors[i].name || floors[i].name->empty()) Add(kEndless, i, "name", "an enemy without a name");
        if (floors[i].hp <= 0) Add(kEndless, i, "hp", "hit points must be above 0");
        // Only the first cycle has to rise; later rows need just a name and hit points above 0.
        // Equal hit points pass.
        if (i < cycle && !KeepsRising(floors, i, HitPoints)) {
            Add(kEndless, i, "hp", "fewer hit points than the floor below");
        }
    }
    const size_t last = cycle - 1;
    // The size test comes first because it guards the access to floors[last]. Floors count from 0,
    // so the floor numbered `cycle` meets the first enemy again with TEMP_HP added: if that enemy
    // has 100 hit points, the last floor may have up to 100 + TEMP_HP.
    if (floors.size() >= cycle && floors[last].hp > floors[0].hp + EnemyConfig::TEMP_HP) {
        Add(kEndless, last, "hp",
            "floor " + std::to_string(last) + " is tougher than floor " + std::to_string(cycle) +
                " (the first enemy with " + std::to_string(EnemyConfig::TEMP_HP) + " more hit points)");
    }
}

// Bosses: enough for a new game's ladder, named, each at least as tough as the one before.
void ProgressionCheck::Bosses() {
    if (!Readable({kChallenge})) return;
    const auto& bosses = tables_.ChallengeConfigs();
    if (bosses.size() < ChallengeConfig::ON_SHOW) {
        Add(kChallenge, std::nullopt, "",
            "a new game shows " + std::to_string(ChallengeConfig::ON_SHOW) + " bosses, found " +
                std::to_string(bosses.size()));
    }
    for (size_t i = 0; i < bosses.size(); ++i) {
        const EnemyConfig& boss = bosses[i]->enemy;
        if (!boss.name || boss.name->empty()) Add(kChallenge, i, "enemy.name", "a boss without a name");
        if (boss.hp <= 0) Add(kChallenge, i, "enemy.hp", "hit points must be above 0");
        // Here the whole table must rise, not just the bosses a new game shows.
        if (!KeepsRising(bosses, i, [](const auto& challenge) { return challenge->enemy.hp; })) {
            Add(kChallenge, i, "enemy.hp", "fewer hit points than the boss before it");
        }
    }
}

// The table holds a single record, so its faults carry no record index. Without a character the
// check ends after one fault, since the rest reads its fields.
void ProgressionCheck::Character() {
    if (!Readable({kRole})) return;
    const auto& role = tables_.GetRoleConfig();
    if (!role) {
        Add(kRole, std::nullopt, "", "no character");
        return;
    }
    // Experience is demanded only while there is a level to gain: grade 1 of 10 with ep 0 is a
    // fault, grade 10 of 10 with ep 0 is not.
    CheckLeveling(faults_, kRole, std::nullopt, role->grade, role->maxgrade, role->ep);
    // The passive level may start at 0, whereas the character's level starts at 1.
    CheckBetween(faults_, kRole, std::nullopt, "passivegrade", role->passivegrade, 0, role->maxpassivegrade,
                 "passive level", "maxpassivegrade");
}

// Checks the sect and the cave nested in it, whose keys are prefixed with "cave.". A missing cave
// is one fault and its fields are passed over. A maxgrade below 1 is caught through the level:
// grade 1 with maxgrade 0 lies outside the bounds.
void ProgressionCheck::Sect() {
    if (!Readable({kSect})) return;
    const auto& sect = tables_.GetSectConfig();
    if (!sect) {
        Add(kSect, std::nullopt, "", "no sect");
        return;
    }
    CheckBetween(faults_, kSect, std::nullopt, "grade", sect->grade, 1, sect->maxgrade, "level", "maxgrade");
    if (sect->gold < 0) Add(kSect, std::nullopt, "gold", "a price below 0");
    if (!sect->cave) {
        Add(kSect, std::nullopt, "cave", "the sect has no cave");
    } else {
        if (sect->cave->gold < 0) Add(kSect, std::nullopt, "cave.gold", "a price below 0");
        CheckBetween(faults_, kSect, std::nullopt, "cave.grade", sect->cave->grade, 1, sect->cave->maxgrade,
                     "cave level", "maxgrade");
    }
}

// Experience and gold a kill rise with the enemies' life, whatever the world.
void ProgressionCheck::MapPay() {
    if (!Readable({kMap})) return;
    // The rule gets the whole list, including rows of no known world that Maps skips. It knows no
    // table names, so the callback supplies kMap.
    PacingRules::CheckMapPay(tables_.MapConfigs(),
                             [this](std::optional<size_t> record, const std::string& key, const std::string& message) {
                                 Add(kMap, record, key, message);
                             });
}
