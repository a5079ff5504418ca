#include "game/tool/TablesCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "game/config/ConstitutionType.h"
#include "game/config/EquipmentQuality.h"
#include "game/config/MapType.h"
#include "game/config/ShopType.h"
#include "game/config/SkillQuality.h"
#include "game/config/SkillType.h"
#include "game/config/SoulType.h"
#include "game/config/SpiritType.h"
#include "game/config/StateType.h"
#include "game/manager/JsonManager.h"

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

// The member count of an enumeration, from its last member.
template <class E>
constexpr int32_t Count(E last) {
    return static_cast<int32_t>(last) + 1;
}

template <class E>
bool IsMember(E value, E last) {
    const auto index = static_cast<int32_t>(value);
    return index >= 0 && index < Count(last);
}

// The highest level whose next requirement, 23·(level−1)² + 100, still fits in 32 bits.
constexpr int32_t kHighestLevel = 9663;

using Faults = std::vector<TablesCheck::Fault>;

void AddFault(Faults& faults, const std::string& table, std::optional<size_t> record, const std::string& key,
              const std::string& message) {
    faults.push_back({table, record, key, message});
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

// Items stack by id in the bag, so an id may appear once.
template <class Item>
void CheckUniqueIds(const std::vector<std::shared_ptr<Item>>& items, const char* table, Faults& faults) {
    std::map<std::string, size_t> seen;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]->id) {
            AddFault(faults, table, i, "id", "an item without an id");
            continue;
        }
        const auto [first, inserted] = seen.emplace(*items[i]->id, i);
        if (!inserted) {
            AddFault(faults, table, i, "id",
                     "repeats the id " + Text(items[i]->id) + " of record " + std::to_string(first->second));
        }
    }
}

const char* const kThresholdKeys[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};

// Thresholds ascend to 10000, and every class a row can draw (a threshold above the one before)
// has an item in the item table.
template <class Row, class Items, class ClassOf, class NameOf>
void CheckOdds(const std::vector<Row>& rows, const char* table, const Items& items, const char* itemTable,
               bool itemsReadable, ClassOf classOf, NameOf nameOf, Faults& faults) {
    // A class without an item is told once, with the first row that can draw it.
    std::map<int32_t, size_t> missing;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto thresholds = rows[i].Thresholds();
        int32_t below = 0;
        for (size_t k = 0; k < thresholds.size(); ++k) {
            const auto drawn = static_cast<int32_t>(k);
            if (thresholds[k] < below) {
                AddFault(faults, table, i, kThresholdKeys[k], "below the threshold before it");
            } else if (thresholds[k] > below && itemsReadable) {
                bool found = false;
                for (const auto& item : items) found = found || classOf(*item) == drawn;
                if (!found) missing.emplace(drawn, i);
            }
            below = std::max(below, thresholds[k]);
        }
        if (thresholds.back() != 10000) {
            AddFault(faults, table, i, kThresholdKeys[thresholds.size() - 1], "the last threshold must be 10000");
        }
    }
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
                std::initializer_list<const char*> required, std::optional<int32_t> sectMaxGrade, Faults& faults) {
    std::map<std::string, size_t> names;
    for (size_t i = 0; i < goods.size(); ++i) {
        if (!goods[i]->name) {
            AddFault(faults, table, i, "name", "an item without a name");
            continue;
        }
        const auto [first, inserted] = names.emplace(*goods[i]->name, i);
        if (!inserted) {
            AddFault(faults, table, i, "name",
                     "repeats the name " + Text(goods[i]->name) + " of record " + std::to_string(first->second));
        }
        if (goods[i]->gold < 0) AddFault(faults, table, i, "gold", "a price below 0");
        if (sectMaxGrade && goods[i]->grade > *sectMaxGrade) {
            AddFault(faults, table, i, "grade",
                     "needs a sect level above the sect's highest, " + std::to_string(*sectMaxGrade));
        }
    }
    for (const char* name : required) {
        if (!names.count(name)) {
            AddFault(faults, table, std::nullopt, "name", std::string("no record named \"") + name + "\"");
        }
    }
}

}  // namespace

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
    check.faults_ = std::move(unreadableFaults);
    check.CheckAll();
    return check.faults_;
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
    std::map<int32_t, size_t> byType;
    for (size_t i = 0; i < realms.size(); ++i) {
        if (!IsMember(realms[i].type, StateType::渡劫巅峰)) {
            Add(kState, i, "type", std::to_string(static_cast<int32_t>(realms[i].type)) + " is not a realm");
        } else {
            byType.emplace(static_cast<int32_t>(realms[i].type), i);
        }
    }
    const int32_t peak = static_cast<int32_t>(StateType::渡劫巅峰);
    for (int32_t type = 0; type <= peak; ++type) {
        if (!byType.count(type)) {
            Add(kState, std::nullopt, "type",
                "no realm of type " + std::to_string(type) + " (" + DisplayName(static_cast<StateType>(type)) + ")");
        }
    }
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
    const int32_t top = static_cast<int32_t>(SoulType::帝境后期);
    std::map<int32_t, size_t> byType;
    for (size_t i = 0; i < souls.size(); ++i) {
        if (!IsMember(souls[i].type, SoulType::帝境后期)) {
            Add(kSoul, i, "type", std::to_string(static_cast<int32_t>(souls[i].type)) + " is not a soul stage");
        } else {
            byType.emplace(static_cast<int32_t>(souls[i].type), i);
        }
    }
    int32_t previous = 0;
    for (int32_t type = 0; type <= top; ++type) {
        const auto found = byType.find(type);
        if (found == byType.end()) {
            Add(kSoul, std::nullopt, "type",
                "no soul stage of type " + std::to_string(type) + " (" + DisplayName(static_cast<SoulType>(type)) +
                    ")");
            continue;
        }
        if (souls[found->second].aggressivity < previous) {
            Add(kSoul, found->second, "aggressivity", "adds less attack than the stage below");
        }
        previous = souls[found->second].aggressivity;
    }
}

// Constitutions: one of each type; a new character's 普通 adds nothing.
void TablesCheck::CheckConstitutions() {
    if (!Readable({kConstitution})) return;
    const auto& constitutions = tables_.ConstitutionConfigs();
    std::map<int32_t, size_t> byType;
    for (size_t i = 0; i < constitutions.size(); ++i) {
        if (!IsMember(constitutions[i].type, ConstitutionType::混沌体)) {
            Add(kConstitution, i, "type",
                std::to_string(static_cast<int32_t>(constitutions[i].type)) + " is not a constitution");
        } else {
            byType.emplace(static_cast<int32_t>(constitutions[i].type), i);
        }
    }
    for (int32_t type = 0; type < Count(ConstitutionType::混沌体); ++type) {
        if (!byType.count(type)) {
            Add(kConstitution, std::nullopt, "type",
                "no constitution of type " + std::to_string(type) + " (" +
                    DisplayName(static_cast<ConstitutionType>(type)) + ")");
        }
    }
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
        if (!IsMember(map.type, MapType::仙界)) {
            Add(kMap, i, "type", std::to_string(static_cast<int32_t>(map.type)) + " is not a world");
            continue;
        }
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
    for (int32_t world = 0; world < Count(MapType::仙界); ++world) {
        if (!lastOfWorld.count(world)) {
            Add(kMap, std::nullopt, "type", "no map in " + DisplayName(static_cast<MapType>(world)));
        }
    }
}

// The tower: at least 50 floors of a cycle, rising, and the last floor of a cycle below the
// first of the next (which adds 50000 hit points).
void TablesCheck::CheckEndless() {
    if (!Readable({kEndless})) return;
    const auto& floors = tables_.EndlessConfigs();
    if (floors.size() < 50) {
        Add(kEndless, std::nullopt, "", "the tower needs at least 50 enemies, found " + std::to_string(floors.size()));
    }
    for (size_t i = 0; i < floors.size(); ++i) {
        if (!floors[i].name || floors[i].name->empty()) Add(kEndless, i, "name", "an enemy without a name");
        if (floors[i].hp <= 0) Add(kEndless, i, "hp", "hit points must be above 0");
        if (i > 0 && i < 50 && floors[i].hp < floors[i - 1].hp) {
            Add(kEndless, i, "hp", "fewer hit points than the floor below");
        }
    }
    if (floors.size() >= 50 && floors[49].hp > floors[0].hp + 50000) {
        Add(kEndless, 49, "hp", "floor 49 is tougher than floor 50 (the first enemy with 50000 more hit points)");
    }
}

// Bosses: at least 10, named, each at least as tough as the one before.
void TablesCheck::CheckChallenges() {
    if (!Readable({kChallenge})) return;
    const auto& bosses = tables_.ChallengeConfigs();
    if (bosses.size() < 10) {
        Add(kChallenge, std::nullopt, "", "a new game shows 10 bosses, found " + std::to_string(bosses.size()));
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
    CheckUniqueIds(weapons, kEquipment, faults_);
    for (size_t i = 0; i < weapons.size(); ++i) {
        const EquipmentConfig& weapon = *weapons[i];
        if (!IsMember(weapon.quality, EquipmentQuality::神话)) {
            Add(kEquipment, i, "quality", std::to_string(static_cast<int32_t>(weapon.quality)) + " is not a quality");
        }
        if (weapon.amount < 1) Add(kEquipment, i, "amount", "a draw must give at least one copy");
        if (weapon.grade < 1 || weapon.grade > weapon.maxgrade) {
            Add(kEquipment, i, "grade", "the level must lie between 1 and maxgrade");
        }
        if (weapon.strengthgrade < 0 || weapon.strengthgrade > weapon.maxstrengthgrade) {
            Add(kEquipment, i, "strengthgrade", "the strengthening level must lie between 0 and maxstrengthgrade");
        }
    }
}

void TablesCheck::CheckSkills() {
    if (!Readable({kSkill})) return;
    const auto& skills = tables_.SkillConfigs();
    CheckUniqueIds(skills, kSkill, faults_);
    for (size_t i = 0; i < skills.size(); ++i) {
        const SkillConfig& skill = *skills[i];
        if (!IsMember(skill.type, SkillType::九阶)) {
            Add(kSkill, i, "type", std::to_string(static_cast<int32_t>(skill.type)) + " is not a tier");
        }
        if (!IsMember(skill.quality, SkillQuality::九星)) {
            Add(kSkill, i, "quality", std::to_string(static_cast<int32_t>(skill.quality)) + " is not a star");
        }
        if (skill.amount < 1) Add(kSkill, i, "amount", "a draw must give at least one copy");
        if (skill.skilled < 1 || skill.skilled > skill.maxskilled) {
            Add(kSkill, i, "skilled", "the proficiency must lie between 1 and maxskilled");
        }
    }
}

void TablesCheck::CheckSpirits() {
    if (!Readable({kSpirit})) return;
    const auto& spirits = tables_.SpiritConfigs();
    for (size_t i = 0; i < spirits.size(); ++i) {
        const SpiritConfig& spirit = *spirits[i];
        if (!IsMember(spirit.type, SpiritType::SSS)) {
            Add(kSpirit, i, "type", std::to_string(static_cast<int32_t>(spirit.type)) + " is not a grade letter");
        }
        if (spirit.minqualification > spirit.maxqualification) {
            Add(kSpirit, i, "maxqualification", "below minqualification");
        }
        if (spirit.grade < 1 || spirit.grade > spirit.maxgrade) {
            Add(kSpirit, i, "grade", "the level must lie between 1 and maxgrade");
        }
        if (spirit.maxgrade > kHighestLevel) {
            Add(kSpirit, i, "maxgrade", "above " + std::to_string(kHighestLevel) + ", where experience overflows");
        }
        if (spirit.grade < spirit.maxgrade && spirit.ep <= 0) Add(kSpirit, i, "ep", "the first level needs experience");
    }
}

// Artefacts: unlocking at rising sect levels, the first at the sect's starting level.
void TablesCheck::CheckMagic() {
    if (!Readable({kMagic})) return;
    const auto& artefacts = tables_.MagicConfigs();
    if (artefacts.empty()) Add(kMagic, std::nullopt, "", "no artefact");
    for (size_t i = 0; i < artefacts.size(); ++i) {
        const MagicConfig& artefact = *artefacts[i];
        if (!IsMember(artefact.quality, EquipmentQuality::神话)) {
            Add(kMagic, i, "quality", std::to_string(static_cast<int32_t>(artefact.quality)) + " is not a quality");
        }
        if (artefact.minrange > artefact.maxrange) Add(kMagic, i, "maxrange", "below minrange");
        if (artefact.grade < 1 || artefact.grade > artefact.maxgrade) {
            Add(kMagic, i, "grade", "the level must lie between 1 and maxgrade");
        }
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
        if (!IsMember(shop.name, ShopType::精灵)) {
            Add(kShop, i, "name", std::to_string(static_cast<int32_t>(shop.name)) + " is not a kind of shop");
            continue;
        }
        kinds.insert(static_cast<int32_t>(shop.name));
        if (shop.grade < 1 || shop.grade > shop.maxgrade) {
            Add(kShop, i, "grade", "the level must lie between 1 and maxgrade");
        }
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
        for (int32_t level = 1; level <= shop.maxgrade; ++level) {
            if (!levels.count(level)) {
                Add(rowsTable, std::nullopt, "grade",
                    "no odds for level " + std::to_string(level) + " of the " + DisplayName(shop.name) + " shop");
            }
        }
    }
    for (int32_t kind = 0; kind < Count(ShopType::精灵); ++kind) {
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
    CheckGoods(tables_.PropConfigs(), kProp, {"强化石", "升星石", "洗练石"},
               sect ? std::optional<int32_t>(sect->maxgrade) : std::nullopt, faults_);
}

void TablesCheck::CheckDans() {
    if (!Readable({kDan})) return;
    const auto& sect = tables_.GetSectConfig();
    CheckGoods(tables_.DanConfigs(), kDan, {"真元丹", "筑基丹", "神魂液", "修髓丹", "黄龙丹", "聚灵丹", "补天丹"},
               sect ? std::optional<int32_t>(sect->maxgrade) : std::nullopt, faults_);
}

void TablesCheck::CheckRole() {
    if (!Readable({kRole})) return;
    const auto& role = tables_.GetRoleConfig();
    if (!role) {
        Add(kRole, std::nullopt, "", "no character");
        return;
    }
    if (role->grade < 1 || role->grade > role->maxgrade)
        Add(kRole, std::nullopt, "grade", "the level must lie between 1 and maxgrade");
    if (role->maxgrade > kHighestLevel) {
        Add(kRole, std::nullopt, "maxgrade", "above " + std::to_string(kHighestLevel) + ", where experience overflows");
    }
    if (role->grade < role->maxgrade && role->ep <= 0)
        Add(kRole, std::nullopt, "ep", "the first level needs experience");
    if (role->passivegrade < 0 || role->passivegrade > role->maxpassivegrade) {
        Add(kRole, std::nullopt, "passivegrade", "the passive level must lie between 0 and maxpassivegrade");
    }
}

void TablesCheck::CheckSect() {
    if (!Readable({kSect})) return;
    const auto& sect = tables_.GetSectConfig();
    if (!sect) {
        Add(kSect, std::nullopt, "", "no sect");
        return;
    }
    if (sect->grade < 1 || sect->grade > sect->maxgrade)
        Add(kSect, std::nullopt, "grade", "the level must lie between 1 and maxgrade");
    if (!sect->cave) {
        Add(kSect, std::nullopt, "cave", "the sect has no cave");
    } else if (sect->cave->grade < 1 || sect->cave->grade > sect->cave->maxgrade) {
        Add(kSect, std::nullopt, "cave.grade", "the cave level must lie between 1 and maxgrade");
    }
}
