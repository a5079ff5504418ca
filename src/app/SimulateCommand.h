#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "front/headless/simulate/Simulation.h"

// `xiuxian simulate`: plays games at full speed, prints the milestone table, writes
// progress.csv and the plot; with --check, runs the pacing targets of assets/pacing.json.
// main fills the options from the command line and calls Run.
class SimulateCommand {
public:
    Simulation::Options game;
    std::vector<uint64_t> seeds;
    // A second table set, run side by side with the same seeds.
    std::filesystem::path compare;
    // Where progress.csv and the plots go.
    std::filesystem::path out = ".";
    bool check = false;
    // With --check: play this many game hours at most and judge only what they reach.
    double checkHours = 0;
    bool quiet = false;

    // The exit status: 0, or 1 when --check finds a milestone outside its window.
    int Run() const;

private:
    struct TableSet;
    int Simulate() const;
    int Check() const;
};
