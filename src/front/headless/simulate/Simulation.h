#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "front/headless/simulate/ProgressLog.h"

// Plays one new game (or a given save) headless at full speed with a named policy, through the
// driver's commands, on a calendar that follows game time, and logs its progress. `xiuxian
// simulate`, the pacing check and the benchmark run it.
class Simulation {
public:
    struct Options {
        double hours = 240;
        uint64_t seed = 1;
        std::string policy = "spend";
        // Close the game every 24 game hours and start it again on the next date.
        bool days = false;
        // A folder of the eighteen tables to play on; empty for the shipped ones.
        std::filesystem::path tables;
        // A save file to start from; empty for a new game.
        std::filesystem::path save;
        // Game seconds of one frame. The battles' and the idle income's timers fire at most
        // once a frame and carry the rest over, so any frame up to the shortest interval
        // (the income's 2 s) plays as frames of 1/60 s do.
        double frameSeconds = 1;
        // Game seconds between two decisions of the policy: a hundredth of the time played so
        // far, from a minute up to a quarter of an hour, as a player looks in less often once
        // the game runs for days.
        double fewestDecisionSeconds = 60;
        double mostDecisionSeconds = 900;
    };

    struct Result {
        ProgressLog log;
        std::map<std::string, int64_t> purchases;
    };

    // `progress` hears the share of the run done, from 0 to 1, now and then.
    static Result Run(const Options& options, const std::function<void(double)>& progress = {});
};
