#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Guarded.h"
#include "game/config/SaveFile.h"
#include "game/manager/JsonManager.h"
#include "game/tool/ShopOdds.h"
#include "unit/scene/RoleGame.h"

// A booted game for the gacha shop and the spirits: past the start screen with the idle income
// stopped and the role's pill helpers, the errors of guarded taps logged here, and helpers to steer the next draw, to read
// the whole profile and to boot again on other tables.
class ShopGame : public RoleGame {
protected:
    void SetUp() override {
        RoleGame::SetUp();
        engine::Debug::SetListener([this](int level, std::string_view message) {
            if (level == kError) errors.emplace_back(message);
        });
    }

    void TearDown() override {
        engine::Debug::SetListener(nullptr);
        RoleGame::TearDown();
    }

    // Starts the game again and goes past the start screen, its messages taken.
    void RestartPastStart() {
        Restart();
        Tap("StartPanel/start_Btn");
        Messages();
    }

    // Taps as a front end does: an error of the handler is logged and returned.
    std::optional<std::string> GuardedTap(const std::string& selector) {
        return engine::Guarded([&] { Tap(selector); });
    }

    // The JSON a save would write now.
    std::string ProfileText() { return SaveFile::ToJsonText(Info()); }

    ShopConfig& Shop(ShopType kind) {
        for (const auto& shop : Profile().ShopList())
            if (shop->name == kind) return *shop;
        throw std::runtime_error("no shop of kind " + DisplayName(kind));
    }
    // The shop's entry, by its place in the profile's shop list.
    std::string Entry(ShopType kind) {
        const auto& shops = Profile().ShopList();
        for (size_t i = 0; i < shops.size(); ++i)
            if (shops[i]->name == kind) return "ShopPanel/ShopPrefab[" + std::to_string(i) + "]";
        throw std::runtime_error("no shop of kind " + DisplayName(kind));
    }

    // Seeds the generator so that its next gacha roll lies in [low, high).
    static void NextRollIn(int32_t low, int32_t high) { CombatGame::NextRollIn(low, high, ShopOdds::ROLL_RANGE); }

    static constexpr int kError = 2;
    std::vector<std::string> errors;
};
