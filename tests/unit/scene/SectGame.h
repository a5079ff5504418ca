#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/DateTime.h"
#include "game/config/SectConfig.h"
#include "unit/scene/ItemGame.h"

// A booted game whose character has reached the sect (level 10), started and on the sect panel,
// with helpers to set the gold, to start again from a saved profile and to pin the device's day;
// the day is set free again afterwards.
class SectGame : public ItemGame {
protected:
    void SetUp() override {
        ItemGame::SetUp();
        OpenSect();
    }

    void TearDown() override {
        engine::DateTime::PinNow(std::nullopt);
        ItemGame::TearDown();
    }

    // Saves the game changed by `edit`, starts it again from the file and opens the sect.
    void RestartAtSect(const std::function<void(UserInfo&)>& edit) {
        RestartWith(edit);
        OpenSect();
    }

    SectConfig& Sect() { return *Info().sectconfig; }
    void SetGold(int64_t gold) { Info().gold = gold; }

private:
    void OpenSect() {
        Role().grade = 10;
        Tap("StartPanel/start_Btn");
        Tap("DownPanel/sect_Btn");
    }
};
