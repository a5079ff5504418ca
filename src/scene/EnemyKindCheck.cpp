/*
 * Collects faults instead of stopping at the first: kinds that have no figure come first, then
 * map, tower and boss names that no mark matches. The folder overload loads both tables itself and
 * passes them to the other one.
 */
#include "scene/EnemyKindCheck.h"

#include <stdexcept>

#include "scene/EnemyShapes.h"

namespace {

using Faults = std::vector<TablesCheck::Fault>;

void CheckName(const EnemyKinds& kinds, const std::optional<std::string>& name, const char* table, size_t record,
               const char* key, Faults& faults) {
    // An absent name is looked up as empty text, so it is reported like an unmatched one unless
    // the table has an empty mark.
    const std::string text = name.value_or("");
    // Match, not KindOf: KindOf would answer with the fallback kind and hide the miss.
    if (kinds.Match(text).empty())
        faults.push_back({table, record, key,
                          "no enemy kind of " + std::string(EnemyKinds::kResource) + " matches the name " + text});
}

}  // namespace

Faults EnemyKindCheck::Run(const JsonManager& tables, const EnemyKinds& kinds) {
    Faults faults;
    for (const std::string& kind : kinds.Kinds())
        if (EnemyShapes::Of(kind).empty())
            faults.push_back({EnemyKinds::kResource, std::nullopt, "kinds", "the kind " + kind + " has no figure"});
    const auto& maps = tables.MapConfigs();
    for (size_t i = 0; i < maps.size(); ++i)
        for (const auto& name : maps[i].enemynames) CheckName(kinds, name, "json/Map", i, "enemynames", faults);
    const auto& floors = tables.EndlessConfigs();
    for (size_t i = 0; i < floors.size(); ++i) CheckName(kinds, floors[i].name, "json/Endless", i, "name", faults);
    // An empty slot in the boss list is skipped but still counted, so the record number in a fault
    // stays the boss's index in the table.
    const auto& bosses = tables.ChallengeConfigs();
    for (size_t i = 0; i < bosses.size(); ++i)
        if (bosses[i]) CheckName(kinds, bosses[i]->enemy.name, "json/Challenge", i, "enemy", faults);
    return faults;
}

Faults EnemyKindCheck::Run(const std::filesystem::path& folder) {
    const JsonManager tables([&](const std::string& resource) { return TablesCheck::ReadTableFile(folder, resource); },
                             [](const std::string&, const std::string&) {});
    try {
        return Run(tables, EnemyKinds::Shipped());
    } catch (const std::runtime_error& error) {
        return {{EnemyKinds::kResource, std::nullopt, "", error.what()}};
    }
}
