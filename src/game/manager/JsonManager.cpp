/*
 * Fills the game tables from JSON text. The constructor passes a visitor to Tables, which pairs
 * each resource name with its field, and the field's type selects the ParseTable overload for rows
 * or for a single record. A failing table either ends the construction or, with a fault handler,
 * is emptied and reported before the next one loads.
 */
#include "game/manager/JsonManager.h"

#include <exception>

#include "engine/Resources.h"
#include "game/config/JsonReader.h"
#include "game/manager/TableError.h"

namespace {

std::unique_ptr<JsonManager>& TheInstance() {
    static std::unique_ptr<JsonManager> instance;
    return instance;
}

// A list table is an array of rows; a single-record table is one object.
template <class T>
void ParseTable(const std::string& text, const std::string& resource, std::vector<T>& table) {
    JsonReader::ParseInto(text, resource, table);
}

template <class T>
void ParseTable(const std::string& text, const std::string& resource, std::shared_ptr<T>& record) {
    // Parsing goes into a fresh object, so record is replaced only after the whole text has
    // parsed.
    auto parsed = std::make_shared<T>();
    JsonReader::ParseInto(text, resource, *parsed);
    record = std::move(parsed);
}

}  // namespace

template <class Visit>
void JsonManager::Tables(Visit&& visit) {
    visit("json/Map", mapConfigs);
    visit("json/Endless", endlessConfigs);
    visit("json/Challenge", challengeConfigs);
    visit("json/Skill", skillConfigs);
    visit("json/Equipment", equipmentConfigs);
    visit("json/Magic", magicConfigs);
    visit("json/Spirit", spiritConfigs);
    visit("json/Prop", propConfigs);
    visit("json/Role", roleConfig);
    visit("json/State", stateConfigs);
    visit("json/Shop", shopConfigs);
    visit("json/EquipmentProbability", equipmentprobabilitiesConfigs);
    visit("json/SkillProbability", skillprobabilitiesConfigs);
    visit("json/SpiritProbability", spiritprobabilitiesConfigs);
    visit("json/Soul", soulConfigs);
    visit("json/Constitution", constitutionConfigs);
    visit("json/Sect", sectConfig);
    visit("json/Dan", danConfigs);
}

JsonManager& JsonManager::Instance() {
    auto& instance = TheInstance();
    // When the constructor throws, the pointer stays null and the next call tries the load again.
    if (!instance) {
        // Stored only once all eighteen tables are loaded.
        instance = std::make_unique<JsonManager>(
            [](const std::string& resource) { return engine::Resources::LoadText(resource); });
    }
    return *instance;
}

// References into the old tables dangle after this; a shared record lives on while someone holds
// its pointer.
void JsonManager::Reset() { TheInstance().reset(); }

JsonManager::JsonManager(const TextLoader& loadText, const FaultHandler& onFault) {
    Tables([&](const std::string& resource, auto& table) {
        try {
            ParseTable(loadText(resource), resource, table);
        } catch (const std::exception& error) {
            if (!onFault) throw TableError(resource, error.what());
            // Rows stored before the failure would otherwise stay in the table.
            table = {};
            onFault(resource, error.what());
        }
    });
}
