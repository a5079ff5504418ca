#pragma once
#include <cstdint>
#include <optional>

#include "engine/DateTime.h"
#include "game/config/SectConfig.h"
#include "unit/scene/CombatGame.h"

// A booted game whose character has reached the sect (level 10), started and on the sect panel,
// with helpers to set the gold and to pin the device's day; the day is set free again afterwards.
class SectGame : public CombatGame {
protected:
    void SetUp() override {
        CombatGame::SetUp();
        Role().grade = 10;
        Tap("StartPanel/start_Btn");
        Tap("DownPanel/sect_Btn");
    }

    void TearDown() override {
        engine::DateTime::PinNow(std::nullopt);
        CombatGame::TearDown();
    }

    SectConfig& Sect() { return *Info().sectconfig; }
    void SetGold(int64_t gold) { Info().gold = gold; }
};
