#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/InputField.h"
#include "game/config/DanConfig.h"
#include "game/manager/JsonManager.h"
#include "unit/scene/ItemGame.h"

// A booted game at the character sheet, its idle income stopped, with helpers that stock the
// pill list (at once, or through a restart that fills the bag too), count what is left of a pill
// and type into the amount panels. The role panel and pill panel tests use it.
class RoleGame : public ItemGame {
protected:
    void SetUp() override {
        ItemGame::SetUp();
        Tap("StartPanel/start_Btn");
        ShowRole();
    }

    // Saves the game with these stacks of the pill table's pills and starts it again at the
    // character sheet, so that the bag lists them.
    void RestartWithPills(const std::vector<std::pair<std::string, int32_t>>& stacks) {
        RestartWith([&](UserInfo& info) {
            for (const auto& [name, amount] : stacks)
                info.dan_List.push_back(OwnedPill(RowNamed(JsonManager::Instance().DanConfigs(), name), amount));
        });
        Tap("StartPanel/start_Btn");
        ShowRole();
    }

    void ShowRole() { Tap("DownPanel/role_Btn"); }

    // Puts a stack of `amount` pills named `name` at the end of the pill list; returns it.
    std::shared_ptr<DanConfig> GivePills(const std::string& name, int32_t amount) {
        auto pill = std::make_shared<DanConfig>(DanConfig{{{"test_" + name, name, ""}, amount, 0, 0}});
        Info().dan_List.push_back(pill);
        return pill;
    }

    // The pills of that name in the pill list, or nothing when it holds no such stack.
    std::optional<int32_t> PillsLeft(const std::string& name) {
        const auto& pills = Info().dan_List;
        const auto found = std::find_if(pills.begin(), pills.end(), [&](const auto& dan) { return dan->name == name; });
        if (found == pills.end()) return std::nullopt;
        return (*found)->amount;
    }

    void Type(const std::string& selector, const std::string& text) {
        Object(selector).GetComponent<engine::InputField>()->SetText(text);
    }
    const std::string& Typed(const std::string& selector) {
        return Object(selector).GetComponent<engine::InputField>()->text();
    }

    // The table's record of that realm.
    static StateConfig Realm(StateType type) {
        for (const StateConfig& realm : JsonManager::Instance().StateConfigs())
            if (realm.type == type) return realm;
        throw std::runtime_error("no realm " + DisplayName(type));
    }
};
