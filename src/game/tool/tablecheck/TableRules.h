#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/config/EnumNames.h"
#include "game/config/ExperienceRule.h"
#include "game/tool/ShopOdds.h"
#include "game/tool/TablesCheck.h"

// The rule templates the table check is written with: the tables' names, one of each member of
// an enumeration, values within bounds, keys that are unique, odds rows that ascend and draw only
// classes with items, and rules across rows. ProgressionCheck, ItemsCheck and EconomyCheck use it.
namespace tablerules {

inline constexpr const char* kMap = "json/Map";
inline constexpr const char* kEndless = "json/Endless";
inline constexpr const char* kChallenge = "json/Challenge";
inline constexpr const char* kSkill = "json/Skill";
inline constexpr const char* kEquipment = "json/Equipment";
inline constexpr const char* kMagic = "json/Magic";
inline constexpr const char* kSpirit = "json/Spirit";
inline constexpr const char* kProp = "json/Prop";
inline constexpr const char* kRole = "json/Role";
inline constexpr const char* kState = "json/State";
inline constexpr const char* kShop = "json/Shop";
inline constexpr const char* kEquipmentProbability = "json/EquipmentProbability";
inline constexpr const char* kSkillProbability = "json/SkillProbability";
inline constexpr const char* kSpiritProbability = "json/SpiritProbability";
inline constexpr const char* kSoul = "json/Soul";
inline constexpr const char* kConstitution = "json/Constitution";
inline constexpr const char* kSect = "json/Sect";
inline constexpr const char* kDan = "json/Dan";

using Faults = TablesCheck::FaultList;

inline void AddFault(Faults& faults, const std::string& table, std::optional<size_t> record, const std::string& key,
                     const std::string& message) {
    faults.push_back({table, record, key, message});
}

// The `type` of a record with one.
inline constexpr auto TypeOf = [](const auto& record) { return record.type; };

// "7 is not a realm" for a value outside the members of its enumeration; false then.
template <auto Last>
bool CheckMember(Faults& faults, const char* table, std::optional<size_t> record, const char* key, decltype(Last) value,
                 const std::string& noun) {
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
inline void CheckBetween(Faults& faults, const char* table, std::optional<size_t> record, const char* key,
                         int32_t value, int32_t low, int32_t high, const std::string& what, const char* highKey) {
    if (value < low || value > high) {
        AddFault(faults, table, record, key,
                 "the " + what + " must lie between " + std::to_string(low) + " and " + highKey);
    }
}

// What gains experience: a level within its cap, a cap where experience still fits in 32 bits,
// and experience asked for the first level.
inline void CheckLeveling(Faults& faults, const char* table, std::optional<size_t> record, int32_t grade,
                          int32_t maxgrade, int64_t ep) {
    CheckBetween(faults, table, record, "grade", grade, 1, maxgrade, "level", "maxgrade");
    if (maxgrade > ExperienceRule::HIGHEST_LEVEL) {
        AddFault(faults, table, record, "maxgrade",
                 "above " + std::to_string(ExperienceRule::HIGHEST_LEVEL) + ", where experience overflows");
    }
    if (grade < maxgrade && ep <= 0) AddFault(faults, table, record, "ep", "the first level needs experience");
}

// Across rows: whether record `i` holds at least the value of the record before it (the first
// always does). Rows that must rise down a table (bosses, tower floors, artefact unlocks) use it.
template <class Records, class ValueOf>
bool KeepsRising(const Records& records, size_t i, ValueOf valueOf) {
    return i == 0 || !(valueOf(records[i]) < valueOf(records[i - 1]));
}

inline std::string Text(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "null"; }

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
            AddFault(
                faults, table, i, key,
                std::string("repeats the ") + key + " " + Text(value) + " of record " + std::to_string(first->second));
        }
    }
    return seen;
}

inline const char* const kThresholdKeys[] = {"one", "two",   "three", "four", "five",
                                             "six", "seven", "eight", "nine", "ten"};

// Thresholds ascend to ShopOdds::ROLL_RANGE, and every class a row can draw (a threshold above the one before)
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

}  // namespace tablerules
