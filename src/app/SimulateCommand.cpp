/*
 * Plays a batch of simulated games and reports on them, or judges the pacing targets, depending on
 * the check flag. Simulating runs each table set with each seed and keeps the results in one
 * vector. The printed tables, the CSV and the plots then read those results, mostly through
 * pointers, so the vector must be complete before they start. Progress and the check's summary go
 * to stderr, leaving stdout to the report.
 */
#include "app/SimulateCommand.h"

#include <fstream>
#include <sstream>
#include <iostream>
#include <stdexcept>

#include "app/PlotModuleLoader.h"
#include "engine/Application.h"
#include "front/headless/simulate/MilestoneTable.h"
#include "front/headless/simulate/PacingCheck.h"
#include "front/headless/simulate/Offers.h"

namespace {

constexpr int BAR_WIDTH = 40;

// Redraws one line in place through the carriage return. The fraction must lie between 0 and 1,
// because both string lengths derive from it: 0.5 gives 20 marks, 20 blanks and "50%".
void DrawBar(const std::string& what, double done) {
    const int filled = static_cast<int>(done * BAR_WIDTH);
    std::cerr << '\r' << what << " [" << std::string(filled, '#') << std::string(BAR_WIDTH - filled, ' ') << "] "
              << static_cast<int>(done * 100) << "%" << std::flush;
    // Ends the line once the work is complete, so later output doesn't overwrite the bar.
    if (done >= 1) std::cerr << '\n';
}

}  // namespace

int SimulateCommand::Run() const { return check ? Check() : Simulate(); }

int SimulateCommand::Simulate() const {
    struct Played {
        std::string title;
        std::string tables;
        uint64_t seed;
        Simulation::Result result;
    };
    std::vector<std::pair<std::string, std::filesystem::path>> tableSets = {{"tables", game.tables}};
    if (!compare.empty()) tableSets = {{"A", game.tables}, {"B", compare}};
    std::vector<Played> played;
    for (const auto& [name, folder] : tableSets) {
        for (uint64_t seed : seeds) {
            Simulation::Options options = game;
            options.tables = folder;
            options.seed = seed;
            // The set name appears only when comparing: seed 7 is titled "seed 7" alone, but "A
            // seed 7" and "B seed 7" with two sets.
            const std::string title =
                (tableSets.size() > 1 ? name + " " : std::string()) + "seed " + std::to_string(seed);
            auto bar = [&](double done) {
                if (!quiet) DrawBar(title, done);
            };
            played.push_back({title, name, seed, Simulation::Run(options, bar)});
        }
    }
    // Columns point into the elements of played, so they are built after its last push_back; a
    // later reallocation would leave them dangling.
    std::vector<MilestoneTable::Column> columns;
    for (const Played& run : played) columns.push_back({run.title, &run.result.log, &run.result.purchases});
    MilestoneTable::Print(std::cout, columns);
    std::cout << '\n';
    MilestoneTable::PrintPurchases(std::cout, columns, Offers::Kinds());
    std::cout << '\n';
    MilestoneTable::PrintPlaces(std::cout, columns);

    std::filesystem::create_directories(out);
    const std::filesystem::path csv = out / "progress.csv";
    std::ofstream file(csv);
    file << "run,";
    bool header = true;
    for (const Played& run : played) {
        // Each log writes its own header row. It is read off here and kept for the first run only,
        // so the joined file has one header, and each data row starts with its run's title.
        std::ostringstream rows;
        run.result.log.WriteCsv(rows);
        std::istringstream lines(rows.str());
        std::string line;
        std::getline(lines, line);
        if (header) file << line << '\n';
        header = false;
        while (std::getline(lines, line)) file << run.title << ',' << line << '\n';
    }
    if (!file) throw std::runtime_error("cannot write " + csv.string());
    file.close();
    std::cout << "progress: " << csv.string() << '\n';
    std::vector<PlotSeries> series;
    for (const Played& run : played) series.push_back({run.title, &run.result.log});
    // The plot module is first requested here, after the CSV is closed, so a module that fails to
    // load doesn't cost the user the CSV.
    for (const char* format : {"png", "svg"}) {
        const std::filesystem::path plot = out / (std::string("progress.") + format);
        PlotModuleLoader::Get().draw(series, plot);
        std::cout << "plot: " << plot.string() << '\n';
    }
    return 0;
}

int SimulateCommand::Check() const {
    const std::filesystem::path file = engine::Application::assetsPath() / "pacing.json";
    const PacingCheck pacing(PacingTargets::Load(file), game, checkHours);
    // Faults are collected first and printed afterwards, so they don't mix with the progress bar.
    const auto faults = pacing.Run([this](const std::string& what, double done) {
        if (!quiet) DrawBar(what, done);
    });
    for (const std::string& fault : faults) std::cout << fault << '\n';
    std::cerr << "xiuxian simulate --check: " << faults.size() << " pacing target(s) missed in "
              << MilestoneTable::Duration(pacing.hours()) << " of play, targets of " << file.string() << '\n';
    return faults.empty() ? 0 : 1;
}
