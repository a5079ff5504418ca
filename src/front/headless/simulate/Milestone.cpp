/*
 * Turns milestone names into a kind, a number and, for shops, a shop name, and builds the table's
 * rows by parsing names in the same form. TableRows takes the last boss, the sect's top grade and
 * the shops from JsonManager, so those tables must be loaded before it is called.
 */
#include "front/headless/simulate/Milestone.h"

#include <sstream>
#include <stdexcept>

#include "game/manager/JsonManager.h"
#include "game/rules/Gates.h"

namespace {

const std::pair<const char*, ProgressLog::Kind> KINDS[] = {
    {"level", ProgressLog::Kind::Level}, {"realm", ProgressLog::Kind::Realm}, {"boss", ProgressLog::Kind::Boss},
    {"floor", ProgressLog::Kind::Floor}, {"sect", ProgressLog::Kind::Sect},   {"shop", ProgressLog::Kind::Shop},
};

}  // namespace

Milestone Milestone::Parse(const std::string& name) {
    std::istringstream words(name);
    std::string kind;
    words >> kind;
    Milestone milestone;
    milestone.name = name;
    bool known = false;
    for (const auto& [word, value] : KINDS)
        if (kind == word) milestone.kind = value, known = true;
    // Only a shop has a word between kind and number. It ends at the next space, so "shop 武器 10"
    // gives 武器 and then 10.
    if (known && milestone.kind == ProgressLog::Kind::Shop) words >> milestone.shop;
    // Reading the number must use up the text: "level 100" passes, while "level 10x", "level 100 "
    // with a trailing space, or a number too large for int32_t throws.
    if (!known || !(words >> milestone.value) || !words.eof())
        throw std::invalid_argument("no milestone named \"" + name + "\"");
    return milestone;
}

std::vector<Milestone> Milestone::TableRows() {
    std::vector<std::string> names = {"level 10", "level 50", "level 100", "level 150", "level 200", "level 300"};
    for (StateType realm : {Gates::SPIRIT_MAPS.realm, Gates::FAIRYLAND_MAPS.realm, StateType::渡劫巅峰})
        names.push_back("realm " + std::to_string(static_cast<int32_t>(realm)));
    names.push_back("boss 1");
    names.push_back("boss " + std::to_string(JsonManager::Instance().ChallengeConfigs().size()));
    for (const char* floor : {"floor 50", "floor 100", "floor 150"}) names.emplace_back(floor);
    names.push_back("sect " + std::to_string(JsonManager::Instance().GetSectConfig()->maxgrade));
    for (const auto& shop : JsonManager::Instance().ShopConfigs())
        names.push_back("shop " + DisplayName(shop->name) + " " + std::to_string(shop->maxgrade));
    std::vector<Milestone> rows;
    for (const std::string& name : names) rows.push_back(Parse(name));
    return rows;
}
