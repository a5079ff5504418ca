#include "game/tool/TablesCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "game/config/ChallengeConfig.h"
#include "game/config/ConstitutionType.h"
#include "game/config/EnemyConfig.h"
#include "game/config/EnumNames.h"
#include "game/config/EquipmentQuality.h"
#include "game/config/ExperienceRule.h"
#include "game/config/MapType.h"
#include "game/config/ShopType.h"
#include "game/config/SkillQuality.h"
#include "game/config/SkillType.h"
#include "game/config/SoulType.h"
#include "game/config/SpiritType.h"
#include "game/config/StateType.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/manager/TableError.h"
#include "game/rules/TowerCycle.h"
#include "game/tool/ConstValue.h"
#include "game/tool/ShopOdds.h"

namespace {

constexpr const char* kMap = "json/Map";
constexpr const char* kEndless = "json/Endless";
constexpr const char* kChallenge = "json/Challenge";
constexpr const char* kSkill = "json/Skill";
constexpr const char* kEquipment = "json/Equipment";
constexpr const char* kMagic = "json/Magic";
constexpr const char* kSpirit = "json/Spirit";
constexpr const char* kProp = "json/Prop";
constexpr const char* kRole = "json/Role";
constexpr const char* kState = "json/State";
constexpr const char* kShop = "json/Shop";
constexpr const char* kEquipmentProbability = "json/EquipmentProbability";
constexpr const char* kSkillProbability = "json/SkillProbability";
constexpr const char* kSpiritProbability = "json/SpiritProbability";
constexpr const char* kSoul = "json/Soul";
constexpr const char* kConstitution = "json/Constitution";
constexpr const char* kSect = "json/Sect";
constexpr const char* kDan = "json/Dan";

using Faults = TablesCheck::FaultList;

// How many levels of a shop without odds are named one by one before the rest are counted.
constexpr size_t kNamedMissingLevels = 10;

void AddFault(Faults& faults, const std::string& table, std::optional<size_t> record, const std::string& key,
              const std::string& message) {
    faults.push_back({table, record, key, message});
}

// The `type` of a record with one.
constexpr auto TypeOf = [](const auto& record) { return record.type; };

// "7 is not a realm" for a value outside the members of its enumeration; false then.
template <auto Last>
bool CheckMember(Faults& faults, const char* table, std::optional<size_t> record, const char* key,
                 decltype(Last) value, const std::string& noun) {
    if (EnumNames<Last>::IsMember(value)) return true;
    AddFault(faults, table, record, key, std::to_string(static_cast<int32_t>(value)) + " is not a " + noun);
    return false;
}

// One record of each member up to `Last`: a record of no member and a member without a record are
// faults. Gives the index of the first record of each member present.
template <auto Last, class Record, class TypeOf>
std::map<int32_t, size_t> OneOfEach(const std::vector<Record>& records, TypeOf typeOf, const char* table,
                                    const std::string& noun, Faults& faults) {
    std::map<int32_t, size_t> byType;
    for (size_t i = 0; i < records.size(); ++i) {
        const auto type = typeOf(records[i]);
        if (CheckMember<Last>(faults, table, i, "type", type, noun)) byType.emplace(static_cast<int32_t>(type), i);
    }
    for (int32_t type = 0; type < EnumNames<Last>::kCount; ++type) {
        if (!byType.count(type)) {
            AddFault(faults, table, std::nullopt, "type",
                     "no " + noun + " of type " + std::to_string(type) + " (" +
                         DisplayName(static_cast<decltype(Last)>(type)) + ")");
        }
    }
    return byType;
}

// "the level must lie between 1 and maxgrade".
void CheckBetween(Faults& faults, const char* table, std::optional<size_t> record, const char* key, int32_t value,
                  int32_t low, int32_t high, const std::string& what, const char* highKey) {
    if (value < low || value > high) {
        AddFault(faults, table, record, key,
                 "the " + what + " must lie between " + std::to_string(low) + " and " + highKey);
    }
}

// What gains experience: a level within its cap, a cap where experience still fits in 32 bits,
// and experience asked for the first level.
void CheckLeveling(Faults& faults, const char* table, std::optional<size_t> record, int32_t grade, int32_t maxgrade,
                   int64_t ep) {
    CheckBetween(faults, table, record, "grade", grade, 1, maxgrade, "level", "maxgrade");
    if (maxgrade > ExperienceRule::HIGHEST_LEVEL) {
        AddFault(faults, table, record, "maxgrade",
                 "above " + std::to_string(ExperienceRule::HIGHEST_LEVEL) + ", where experience overflows");
    }
    if (grade < maxgrade && ep <= 0) AddFault(faults, table, record, "ep", "the first level needs experience");
}

std::string Text(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "null"; }

// "Map.json" beside the other tables for the resource "json/Map".
std::string ReadTableFile(const std::filesystem::path& folder, const std::string& resource) {
    const std::filesystem::path file = folder / (resource.substr(resource.find('/') + 1) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(resource + ": cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Items are found by a key (the bag stacks by id, stones and pills go by name), so every item
// has one and no two share it. Gives the first record of each key.
template <class Item, class Owner>
std::map<std::string, size_t> CheckUniqueKeys(const std::vector<std::shared_ptr<Item>>& items, const char* table,
                                              const char* key, std::optional<std::string> Owner::*field,
                                              Faults& faults) {
    std::map<std::string, size_t> seen;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::optional<std::string>& value = (*items[i]).*field;
        if (!value) {
            AddFault(faults, table, i, key, std::string("an item with no ") + key);
            continue;
        }
        const auto [first, inserted] = seen.emplace(*value, i);
        if (!inserted) {
            AddFault(faults, table, i, key,
                     std::string("repeats the ") + key + " " + Text(value) + " of record " + std::to_string(first->second));
        }
    }
    return seen;
}

const char* const kThresholdKeys[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};

// A shop's next level never draws worse: each threshold (the share of the classes up to it) is
// no higher than at the level below, so the better classes only gain.
template <class Row>
void CheckOddsRise(const std::vector<Row>& rows, const char* table, Faults& faults) {
    std::map<int32_t, size_t> byLevel;
    for (size_t i = 0; i < rows.size(); ++i) byLevel.emplace(rows[i].grade, i);
    for (auto next = byLevel.begin(); next != byLevel.end() && std::next(next) != byLevel.end(); ++next) {
        const auto& [level, below] = *next;
        const size_t above = std::next(next)->second;
        const auto lower = rows[below].Thresholds();
        const auto higher = rows[above].Thresholds();
        for (size_t k = 0; k < higher.size(); ++k) {
            if (higher[k] <= lower[k]) continue;
            AddFault(faults, table, above, kThresholdKeys[k],
                     "draws worse than level " + std::to_string(level) + ": " + std::to_string(higher[k]) + " above its " +
                         std::to_string(lower[k]));
            break;
        }
    }
}

// Thresholds ascend to 10000, and every class a row can draw (a threshold above the one before)
// has an item in the item table.
template <class Row, class Items, class ClassOf, class NameOf>
void CheckOdds(const std::vector<Row>& rows, const char* table, const Items& items, const char* itemTable,
               bool itemsReadable, ClassOf classOf, NameOf nameOf, Faults& faults) {
    // A class without an item is told once, with the first row that can draw it.
    std::map<int32_t, size_t> missing;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto thresholds = rows[i].Thresholds();
        const auto bands = ShopOdds::Bands(thresholds);
        for (size_t k = 0; k < thresholds.size(); ++k) {
            const auto drawn = static_cast<int32_t>(k);
            if (thresholds[k] < bands[k].from) {
                AddFault(faults, table, i, kThresholdKeys[k], "below the threshold before it");
            } else if (bands[k].Width() > 0 && itemsReadable) {
                bool found = false;
                for (const auto& item : items) found = found || classOf(*item) == drawn;
                if (!found) missing.emplace(drawn, i);
            }
        }
        if (thresholds.back() != ShopOdds::ROLL_RANGE) {
            AddFault(faults, table, i, kThresholdKeys[thresholds.size() - 1],
                     "the last threshold must be " + std::to_string(ShopOdds::ROLL_RANGE));
        }
    }
    CheckOddsRise(rows, table, faults);
    for (const auto& [drawn, row] : missing) {
        AddFault(
            faults, itemTable, std::nullopt, "",
            "no item of class " + nameOf(drawn) + ", which " + table + " record " + std::to_string(row) + " can draw");
    }
}

// Stones and pills are found by name, so each named one must be there once, and the sect must be
// able to reach the level each asks for.
template <class Goods>
void CheckGoods(const std::vector<std::shared_ptr<Goods>>& goods, const char* table,
                std::initializer_list<std::string> required, std::optional<int32_t> sectMaxGrade, Faults& faults) {
    const auto names = CheckUniqueKeys(goods, table, "name", &Goods::name, faults);
    for (size_t i = 0; i < goods.size(); ++i) {
        if (goods[i]->gold < 0) AddFault(faults, table, i, "gold", "a price below 0");
        if (sectMaxGrade && goods[i]->grade > *sectMaxGrade) {
            AddFault(faults, table, i, "grade",
                     "needs a sect level above the sect's highest, " + std::to_string(*sectMaxGrade));
        }
    }
    for (const std::string& name : required) {
        if (!names.count(name)) {
            AddFault(faults, table, std::nullopt, "name", "no record named \"" + name + "\"");
        }
    }
}

}  // namespace

void TablesCheck::FaultList::push_back(Fault fault) {
    if (listed.size() < kMostFaults)
        listed.push_back(std::move(fault));
    else
        ++unlisted;
}

std::vector<TablesCheck::Fault> TablesCheck::FaultList::All() const {
    std::vector<Fault> all = listed;
    if (unlisted > 0)
        all.push_back({listed.back().table, std::nullopt, "", "and " + std::to_string(unlisted) + " more faults not listed"});
    return all;
}

std::string TablesCheck::Fault::ToString() const {
    std::string text = table + ": ";
    if (record) text += "record " + std::to_string(*record) + ", ";
    if (!key.empty()) text += "key \"" + key + "\": ";
    return text + message;
}

std::vector<TablesCheck::Fault> TablesCheck::Run(const std::filesystem::path& folder) {
    std::vector<Fault> unreadableFaults;
    std::set<std::string> unreadable;
    const JsonManager tables(
        [&](const std::string& resource) { return ReadTableFile(folder, resource); },
        [&](const std::string& resource, const std::string& message) {
            unreadable.insert(resource);
            // The reader's message starts with the resource name.
            const std::string prefix = resource + ": ";
            const bool named = message.rfind(prefix, 0) == 0;
            unreadableFaults.push_back({resource, std::nullopt, "", named ? message.substr(prefix.size()) : message});
        });
    TablesCheck check(tables, std::move(unreadable));
    for (Fault& fault : unreadableFaults) check.faults_.push_back(std::move(fault));
    check.CheckAll();
    return check.faults_.All();
}

std::vector<TablesCheck::Fault> TablesCheck::Run(const JsonManager& tables) {
    TablesCheck check(tables, {});
    check.CheckAll();
    return check.faults_.All();
}

void TablesCheck::Require(const JsonManager& tables) {
    const std::vector<Fault> faults = Run(tables);
    if (faults.empty()) return;
    std::string lines;
    for (size_t i = 0; i < std::min(faults.size(), kShownFaults); ++i) lines += "\n" + faults[i].ToString();
    if (faults.size() > kShownFaults)
        lines += "\n（另有 " + std::to_string(faults.size() - kShownFaults) + " 处错误，xiuxian tables check 列出全部）";
    throw TableError(faults.front().table, lines);
}

void TablesCheck::CheckAll() {
    CheckRealms();
    CheckSouls();
    CheckConstitutions();
    CheckMaps();
    CheckEndless();
    CheckChallenges();
    CheckEquipment();
    CheckSkills();
    CheckSpirits();
    CheckMagic();
    CheckShops();
    CheckProbabilities();
    CheckProps();
    CheckDans();
    CheckRole();
    CheckSect();
    CheckSpiritPurchase();
}

bool TablesCheck::Readable(std::initializer_list<const char*> tables) const {
    for (const char* table : tables) {
        if (unreadable_.count(table)) return false;
    }
    return true;
}

void TablesCheck::Add(const std::string& table, std::optional<size_t> record, const std::string& key,
                      const std::string& message) {
    AddFault(faults_, table, record, key, message);
}

// Realms: one of each type from 无 to 渡劫巅峰; below the peak a breakthrough costs more and
// succeeds less often realm by realm, and every realm adds at least the attack of the one below.
void TablesCheck::CheckRealms() {
    if (!Readable({kState})) return;
    const auto& realms = tables_.StateConfigs();
    const auto byType = OneOfEach<StateType::渡劫巅峰>(realms, TypeOf, kState, "realm", faults_);
    const int32_t peak = static_cast<int32_t>(StateType::渡劫巅峰);
    const StateConfig* previous = nullptr;
    for (int32_t type = 0; type <= peak; ++type) {
        const auto found = byType.find(type);
        if (found == byType.end()) {
            previous = nullptr;
            continue;
        }
        const StateConfig& realm = realms[found->second];
        const bool canBreakThrough = type < peak;
        if (canBreakThrough && realm.time < 0) Add(kState, found->second, "time", "a breakthrough cost below 0");
        if (previous != nullptr) {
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
void TablesCheck::CheckSouls() {
    if (!Readable({kSoul})) return;
    const auto& souls = tables_.SoulConfigs();
    int32_t previous = 0;
    // In type order, over the stages present.
    for (const auto& [type, record] : OneOfEach<SoulType::帝境后期>(souls, TypeOf, kSoul, "soul stage", faults_)) {
        if (souls[record].aggressivity < previous) {
            Add(kSoul, record, "aggressivity", "adds less attack than the stage below");
        }
        previous = souls[record].aggressivity;
    }
}

// Constitutions: one of each type; a new character's 普通 adds nothing.
void TablesCheck::CheckConstitutions() {
    if (!Readable({kConstitution})) return;
    const auto& constitutions = tables_.ConstitutionConfigs();
    const auto byType =
        OneOfEach<ConstitutionType::混沌体>(constitutions, TypeOf, kConstitution, "constitution", faults_);
    const auto ordinary = byType.find(static_cast<int32_t>(ConstitutionType::普通));
    if (ordinary != byType.end() && constitutions[ordinary->second].value != 0) {
        Add(kConstitution, ordinary->second, "value", "普通 must add 0%");
    }
}

// Maps: a world each, enemy names, ranges with min <= max, and within a world every map at
// least as tough and as rewarding as the one before it.
void TablesCheck::CheckMaps() {
    if (!Readable({kMap})) return;
    const auto& maps = tables_.MapConfigs();
    std::map<int32_t, size_t> lastOfWorld;
    for (size_t i = 0; i < maps.size(); ++i) {
        const MapConfig& map = maps[i];
        if (!CheckMember<MapType::仙界>(faults_, kMap, i, "type", map.type, "world")) continue;
        if (map.enemynames.empty()) Add(kMap, i, "enemynames", "a map without enemy names");
        for (size_t n = 0; n < map.enemynames.size(); ++n) {
            if (!map.enemynames[n] || map.enemynames[n]->empty()) {
                Add(kMap, i, "enemynames[" + std::to_string(n) + "]", "an enemy without a name");
            }
        }
        const struct {
            const char* low;
            const char* high;
            int32_t MapConfig::*min;
            int32_t MapConfig::*max;
        } ranges[] = {{"minep", "maxep", &MapConfig::minep, &MapConfig::maxep},
                      {"mingold", "maxgold", &MapConfig::mingold, &MapConfig::maxgold},
                      {"minhp", "maxhp", &MapConfig::minhp, &MapConfig::maxhp}};
        const auto before = lastOfWorld.find(static_cast<int32_t>(map.type));
        for (const auto& range : ranges) {
            if (map.*range.min > map.*range.max) {
                Add(kMap, i, range.high,
                    std::string(range.high) + " " + std::to_string(map.*range.max) + " is below " + range.low + " " +
                        std::to_string(map.*range.min));
            }
            if (before != lastOfWorld.end()) {
                const MapConfig& previous = maps[before->second];
                for (auto field : {std::pair{range.low, range.min}, std::pair{range.high, range.max}}) {
                    if (map.*field.second < previous.*field.second) {
                        Add(kMap, i, field.first,
                            "lower than on " + Text(previous.name) + ", the map before it in " + DisplayName(map.type));
                    }
                }
            }
        }
        if (map.minhp <= 0) Add(kMap, i, "minhp", "enemies need hit points above 0");
        lastOfWorld[static_cast<int32_t>(map.type)] = i;
    }
    for (int32_t world = 0; world < EnumNames<MapType::仙界>::kCount; ++world) {
        if (!lastOfWorld.count(world)) {
            Add(kMap, std::nullopt, "type", "no map in " + DisplayName(static_cast<MapType>(world)));
        }
    }
}

// The tower: a whole cycle of floors, rising, and the last floor of a cycle below the first of
// the next (the first enemy toughened once).
void TablesCheck::CheckEndless() {
    if (!Readable({kEndless})) return;
    const auto& floors = tables_.EndlessConfigs();
    constexpr auto cycle = static_cast<size_t>(TowerCycle::FLOORS);
    if (floors.size() < cycle) {
        Add(kEndless, std::nullopt, "",
            "the tower needs at least " + std::to_string(cycle) + " enemies, found " + std::to_string(floors.size()));
    }
    for (size_t i = 0; i < floors.size(); ++i) {
        if (!floors[i].name || floors[i].name->empty()) Add(kEndless, i, "name", "an enemy without a name");
        if (floors[i].hp <= 0) Add(kEndless, i, "hp", "hit points must be above 0");
        if (i > 0 && i < cycle && floors[i].hp < floors[i - 1].hp) {
            Add(kEndless, i, "hp", "fewer hit points than the floor below");
        }
    }
    const size_t last = cycle - 1;
    if (floors.size() >= cycle && floors[last].hp > floors[0].hp + EnemyConfig::TEMP_HP) {
        Add(kEndless, last, "hp",
            "floor " + std::to_string(last) + " is tougher than floor " + std::to_string(cycle) +
                " (the first enemy with " + std::to_string(EnemyConfig::TEMP_HP) + " more hit points)");
    }
}

// Bosses: enough for a new game's ladder, named, each at least as tough as the one before.
void TablesCheck::CheckChallenges() {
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
        if (i > 0 && boss.hp < bosses[i - 1]->enemy.hp) {
            Add(kChallenge, i, "enemy.hp", "fewer hit points than the boss before it");
        }
    }
}

void TablesCheck::CheckEquipment() {
    if (!Readable({kEquipment})) return;
    const auto& weapons = tables_.EquipmentConfigs();
    CheckUniqueKeys(weapons, kEquipment, "id", &EquipmentConfig::id, faults_);
    for (size_t i = 0; i < weapons.size(); ++i) {
        const EquipmentConfig& weapon = *weapons[i];
        CheckMember<EquipmentQuality::神话>(faults_, kEquipment, i, "quality", weapon.quality, "quality");
        if (weapon.amount < 1) Add(kEquipment, i, "amount", "a draw must give at least one copy");
        CheckBetween(faults_, kEquipment, i, "grade", weapon.grade, 1, weapon.maxgrade, "level", "maxgrade");
        CheckBetween(faults_, kEquipment, i, "strengthgrade", weapon.strengthgrade, 0, weapon.maxstrengthgrade,
                     "strengthening level", "maxstrengthgrade");
    }
}

void TablesCheck::CheckSkills() {
    if (!Readable({kSkill})) return;
    const auto& skills = tables_.SkillConfigs();
    CheckUniqueKeys(skills, kSkill, "id", &SkillConfig::id, faults_);
    for (size_t i = 0; i < skills.size(); ++i) {
        const SkillConfig& skill = *skills[i];
        CheckMember<SkillType::九阶>(faults_, kSkill, i, "type", skill.type, "tier");
        CheckMember<SkillQuality::九星>(faults_, kSkill, i, "quality", skill.quality, "star");
        if (skill.amount < 1) Add(kSkill, i, "amount", "a draw must give at least one copy");
        CheckBetween(faults_, kSkill, i, "skilled", skill.skilled, 1, skill.maxskilled, "proficiency", "maxskilled");
    }
}

void TablesCheck::CheckSpirits() {
    if (!Readable({kSpirit})) return;
    const auto& spirits = tables_.SpiritConfigs();
    for (size_t i = 0; i < spirits.size(); ++i) {
        const SpiritConfig& spirit = *spirits[i];
        CheckMember<SpiritType::SSS>(faults_, kSpirit, i, "type", spirit.type, "grade letter");
        if (spirit.minqualification > spirit.maxqualification) {
            Add(kSpirit, i, "maxqualification", "below minqualification");
        }
        CheckLeveling(faults_, kSpirit, i, spirit.grade, spirit.maxgrade, spirit.ep);
    }
}

// Artefacts: unlocking at rising sect levels, the first at the sect's starting level.
void TablesCheck::CheckMagic() {
    if (!Readable({kMagic})) return;
    const auto& artefacts = tables_.MagicConfigs();
    if (artefacts.empty()) Add(kMagic, std::nullopt, "", "no artefact");
    for (size_t i = 0; i < artefacts.size(); ++i) {
        const MagicConfig& artefact = *artefacts[i];
        CheckMember<EquipmentQuality::神话>(faults_, kMagic, i, "quality", artefact.quality, "quality");
        if (artefact.minrange > artefact.maxrange) Add(kMagic, i, "maxrange", "below minrange");
        CheckBetween(faults_, kMagic, i, "grade", artefact.grade, 1, artefact.maxgrade, "level", "maxgrade");
        if (i > 0 && artefact.unlockgrade < artefacts[i - 1]->unlockgrade) {
            Add(kMagic, i, "unlockgrade", "unlocks before the artefact listed before it");
        }
    }
    const auto& sect = tables_.GetSectConfig();
    if (Readable({kSect}) && sect && !artefacts.empty() && artefacts.front()->unlockgrade > sect->grade) {
        Add(kMagic, 0, "unlockgrade", "the first artefact must unlock at the sect's starting level");
    }
}

// Shops: one of each kind, levels within bounds, an odds row for every level.
void TablesCheck::CheckShops() {
    if (!Readable({kShop})) return;
    const auto& shops = tables_.ShopConfigs();
    std::set<int32_t> kinds;
    for (size_t i = 0; i < shops.size(); ++i) {
        const ShopConfig& shop = *shops[i];
        if (!CheckMember<ShopType::精灵>(faults_, kShop, i, "name", shop.name, "kind of shop")) continue;
        kinds.insert(static_cast<int32_t>(shop.name));
        CheckBetween(faults_, kShop, i, "grade", shop.grade, 1, shop.maxgrade, "level", "maxgrade");
        if (shop.diamond <= 0) Add(kShop, i, "diamond", "a draw must cost diamonds");
        const char* rowsTable = shop.name == ShopType::武器   ? kEquipmentProbability
                                : shop.name == ShopType::功法 ? kSkillProbability
                                                              : kSpiritProbability;
        if (!Readable({rowsTable})) continue;
        std::set<int32_t> levels;
        const auto collect = [&levels](const auto& rows) {
            for (const auto& row : rows) levels.insert(row.grade);
        };
        if (shop.name == ShopType::武器) collect(tables_.EquipmentProbabilitiesConfigs());
        if (shop.name == ShopType::功法) collect(tables_.SkillProbabilitiesConfigs());
        if (shop.name == ShopType::精灵) collect(tables_.SpiritProbabilitiesConfigs());
        // Every level from 1 to maxgrade needs its row; the rows are few, so past them only the
        // count of the levels without one is told, however high maxgrade is.
        const auto covered = static_cast<int64_t>(std::count_if(
            levels.begin(), levels.end(), [&shop](int32_t level) { return level >= 1 && level <= shop.maxgrade; }));
        int64_t missing = std::max<int64_t>(shop.maxgrade, 0) - covered;
        const int64_t scanned = std::min<int64_t>(shop.maxgrade, static_cast<int64_t>(levels.size() + kNamedMissingLevels));
        for (int64_t level = 1; level <= scanned && missing > 0; ++level) {
            if (levels.count(static_cast<int32_t>(level))) continue;
            Add(rowsTable, std::nullopt, "grade",
                "no odds for level " + std::to_string(level) + " of the " + DisplayName(shop.name) + " shop");
            --missing;
        }
        if (missing > 0) {
            Add(rowsTable, std::nullopt, "grade",
                "no odds for " + std::to_string(missing) + " more levels of the " + DisplayName(shop.name) +
                    " shop, up to its maxgrade " + std::to_string(shop.maxgrade));
        }
    }
    for (int32_t kind = 0; kind < EnumNames<ShopType::精灵>::kCount; ++kind) {
        if (!kinds.count(kind)) {
            Add(kShop, std::nullopt, "name", "no " + DisplayName(static_cast<ShopType>(kind)) + " shop");
        }
    }
}

void TablesCheck::CheckProbabilities() {
    if (Readable({kEquipmentProbability})) {
        CheckOdds(
            tables_.EquipmentProbabilitiesConfigs(), kEquipmentProbability, tables_.EquipmentConfigs(), kEquipment,
            Readable({kEquipment}), [](const EquipmentConfig& item) { return static_cast<int32_t>(item.quality); },
            [](int32_t k) { return DisplayName(static_cast<EquipmentQuality>(k)); }, faults_);
    }
    if (Readable({kSkillProbability})) {
        CheckOdds(
            tables_.SkillProbabilitiesConfigs(), kSkillProbability, tables_.SkillConfigs(), kSkill, Readable({kSkill}),
            [](const SkillConfig& item) { return static_cast<int32_t>(item.type); },
            [](int32_t k) { return DisplayName(static_cast<SkillType>(k)); }, faults_);
    }
    if (Readable({kSpiritProbability})) {
        CheckOdds(
            tables_.SpiritProbabilitiesConfigs(), kSpiritProbability, tables_.SpiritConfigs(), kSpirit,
            Readable({kSpirit}), [](const SpiritConfig& item) { return static_cast<int32_t>(item.type); },
            [](int32_t k) { return DisplayName(static_cast<SpiritType>(k)); }, faults_);
    }
}

void TablesCheck::CheckProps() {
    if (!Readable({kProp})) return;
    const auto& sect = tables_.GetSectConfig();
    CheckGoods(tables_.PropConfigs(), kProp, {ConstValue::STRENGTHSTONE_PROP, ConstValue::UPSTARSTONE_PROP, ConstValue::WASHSTONE_PROP},
               sect ? std::optional<int32_t>(sect->maxgrade) : std::nullopt, faults_);
}

void TablesCheck::CheckDans() {
    if (!Readable({kDan})) return;
    const auto& sect = tables_.GetSectConfig();
    CheckGoods(tables_.DanConfigs(), kDan, {ConstValue::ZHENYUAN_DAN, ConstValue::ZHUJI_DAN, ConstValue::SHENHUN_DAN, ConstValue::XIUSUI_DAN,
                ConstValue::HUANGLONG_DAN, ConstValue::JULING_DAN, ConstValue::BUTIAN_DAN},
               sect ? std::optional<int32_t>(sect->maxgrade) : std::nullopt, faults_);
}

void TablesCheck::CheckRole() {
    if (!Readable({kRole})) return;
    const auto& role = tables_.GetRoleConfig();
    if (!role) {
        Add(kRole, std::nullopt, "", "no character");
        return;
    }
    CheckLeveling(faults_, kRole, std::nullopt, role->grade, role->maxgrade, role->ep);
    CheckBetween(faults_, kRole, std::nullopt, "passivegrade", role->passivegrade, 0, role->maxpassivegrade,
                 "passive level", "maxpassivegrade");
}

void TablesCheck::CheckSect() {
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

namespace {

// A spirit's worth for comparing purchases: its attack at its highest level with the mean of its
// aptitude range.
double SpiritWorth(const SpiritConfig& spirit) {
    return spirit.baseaggressivity + (spirit.minqualification + spirit.maxqualification) / 2.0 * (spirit.maxgrade - 1);
}

}  // namespace

// The spirit list sells a spirit picked uniformly from the table for a fixed price, the spirit
// shop draws by the odds of its level: at its first level a shop draw must be worth at least as
// much per diamond as the list's purchase, so the list is never the cheaper way to a spirit.
void TablesCheck::CheckSpiritPurchase() {
    if (!Readable({kShop, kSpirit, kSpiritProbability})) return;
    const auto& spirits = tables_.SpiritConfigs();
    if (spirits.empty()) return;
    double listed = 0;
    for (const auto& spirit : spirits) listed += SpiritWorth(*spirit);
    listed /= static_cast<double>(spirits.size());
    for (const auto& shop : tables_.ShopConfigs()) {
        if (shop->name != ShopType::精灵 || shop->diamond <= 0) continue;
        const auto& rows = tables_.SpiritProbabilitiesConfigs();
        const SpiritProbability* row = ShopOdds::RowOfLevel(rows, shop->grade);
        if (!row) continue;
        const auto shares = ShopOdds::Shares(*row);
        double drawn = 0;
        for (size_t k = 0; k < shares.size(); ++k) {
            const auto first = std::find_if(spirits.begin(), spirits.end(),
                                            [k](const auto& spirit) { return static_cast<size_t>(spirit->type) == k; });
            if (first != spirits.end()) drawn += shares[k] * SpiritWorth(**first);
        }
        const double shopPerDiamond = drawn / shop->diamond;
        const double listPerDiamond = listed / UserConfig::SPIRIT_PRICE;
        if (shopPerDiamond < listPerDiamond) {
            std::ostringstream text;
            text.precision(3);
            text << "a draw of the " << DisplayName(shop->name) << " shop at level " << shop->grade << " is worth "
                 << shopPerDiamond << " attack a diamond, less than the spirit list's " << listPerDiamond
                 << " (any spirit for " << UserConfig::SPIRIT_PRICE << " diamonds)";
            Add(kSpiritProbability, static_cast<size_t>(row - rows.data()), "", text.str());
        }
    }
}
