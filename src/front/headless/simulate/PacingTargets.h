#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "front/headless/simulate/Milestone.h"

// The pacing the game tables must keep, as assets/pacing.json holds it: each milestone's window
// of game time for the `spend` policy with daily restarts, and the rules of a steady climb.
// PacingCheck plays and judges by it.
struct PacingTargets {
    struct Window {
        Milestone milestone;
        double fromHours = 0;
        double toHours = 0;
    };

    std::string policy = "spend";
    bool days = true;
    double hours = 720;
    std::vector<uint64_t> seeds;
    std::vector<Window> windows;
    int32_t mostBossesInAnHour = 0;
    int32_t mostFloorsInAnHour = 0;
    double mostHoursOfIncomeHeld = 0;
    double longestQuietShare = 0;
    int32_t idleLevel = 0;
    double idleSlowdown = 0;
    double steadyHours = 0;
    // Judged only when the targets name it.
    std::optional<double> leastHoursOnEachMap;
    // The level the `casual` player reaches within the hours.
    int32_t casualLevel = 0;
    double casualHours = 0;
    double mostAttackGrowthInHalfAnHour = 0;
    // Each judged only when the targets name it: the most a single purchase may multiply the
    // attack by; the game hours in which each kind of purchase must be the best buy; whether the
    // realm must rise within every game day until the top realm, past the day's first hour; the
    // refinings to use each game day once the sect is open; the level from which something must
    // improve every game day.
    std::optional<double> mostAttackGrowthInOnePurchase;
    std::optional<int32_t> leastHoursBuyingEachKind;
    bool realmRisesWithinEveryDay = false;
    std::optional<int32_t> leastRefiningsUsedEachDay;
    std::optional<int32_t> dailyGainFromLevel;
    // The hours after a world's map gate opens within which its first map must be the best.
    std::optional<double> firstMapOfAWorldWithinHours;

    // std::runtime_error naming the file and what is wrong with it.
    static PacingTargets Load(const std::filesystem::path& file);
};
