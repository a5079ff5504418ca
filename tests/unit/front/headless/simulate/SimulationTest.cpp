/*
 * Plays whole simulated games under varied options and compares their outcomes: the log written as
 * CSV text, the purchases by name and the last sample. Pairs of runs differ in one respect, such
 * as the seed, the frame length, the tables' folder or the policy, so that a difference or its
 * absence can be put down to it. The last test leaves the simulation out and checks the clock that
 * dates the game.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/Settings.h"
#include "front/headless/simulate/GameClock.h"
#include "front/headless/simulate/Simulation.h"
#include "game/manager/JsonManager.h"
#include "game/tool/ConstValue.h"

namespace {

// Two runs count as the same when this text matches; it holds the log alone, so purchases have to
// be checked separately.
std::string CsvOf(const Simulation::Result& result) {
    std::ostringstream csv;
    result.log.WriteCsv(csv);
    return csv.str();
}

Simulation::Options Played(double hours, const std::string& policy = "spend") {
    Simulation::Options options;
    options.hours = hours;
    options.policy = policy;
    return options;
}

class SimulationTest : public testing::Test {
protected:
    void SetUp() override { engine::Application::SetAssetsPath(XIUXIAN_ASSETS_DIR); }
};

TEST_F(SimulationTest, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
    const Simulation::Options options = Played(3);
    const std::string first = CsvOf(Simulation::Run(options));
    EXPECT_EQ(first, CsvOf(Simulation::Run(options)));
    Simulation::Options other = options;
    other.seed = 2;
    EXPECT_NE(first, CsvOf(Simulation::Run(other)));
}

// The battles' and the income's timers fire once a frame at most and carry the rest over, so
// frames of a second or two play as the driver's frames of 1/60 s do.
TEST_F(SimulationTest, LargeFramesPlayAsSixtiethsOfASecondDo) {
    // Two hours at 1/60 s take 432,000 frames, against 3,600 at 2 s; the idle policy keeps
    // purchases out of the comparison.
    Simulation::Options sixtieths = Played(2, "idle");
    sixtieths.frameSeconds = 1.0 / 60;
    const std::string expected = CsvOf(Simulation::Run(sixtieths));
    for (double frame : {0.5, 1.0, 2.0}) {
        Simulation::Options coarse = sixtieths;
        coarse.frameSeconds = frame;
        EXPECT_EQ(expected, CsvOf(Simulation::Run(coarse))) << "frames of " << frame << " s";
    }
}

// A folder of tables of its own plays with the rest of the shipped assets (the stage's resources).
TEST_F(SimulationTest, ACopyOfTheShippedTablesPlaysAsTheShippedOnesDo) {
    const std::filesystem::path tables =
        std::filesystem::temp_directory_path() / ("xiuxian-simulation-test-tables-" + std::to_string(::getpid()));
    // The copy fails on files that already exist, so leftovers under the same process id go first.
    // Without a recursive option it takes the files directly in the json folder, not those in
    // subfolders.
    std::filesystem::remove_all(tables);
    std::filesystem::copy(std::filesystem::path(XIUXIAN_ASSETS_DIR) / "json", tables);
    Simulation::Options copied = Played(1, "idle");
    copied.tables = tables;
    const std::string played = CsvOf(Simulation::Run(copied));
    std::filesystem::remove_all(tables);
    EXPECT_EQ(played, CsvOf(Simulation::Run(Played(1, "idle"))));
}

TEST_F(SimulationTest, TheIdlePlayerSpendsNothingAndTheSpenderGrowsFaster) {
    const Simulation::Result idle = Simulation::Run(Played(2, "idle"));
    const Simulation::Result spend = Simulation::Run(Played(2, "spend"));
    EXPECT_TRUE(idle.purchases.empty());
    EXPECT_FALSE(spend.purchases.empty());
    EXPECT_GT(spend.log.Samples().back().attack, idle.log.Samples().back().attack);
    // With nothing bought, the gold held at the end has to equal the gold earned over the whole
    // run.
    EXPECT_EQ(idle.log.Samples().back().gold, idle.log.Samples().back().goldEarned);
}

// A day's refinings are fifty; only a start on a new date gives the next fifty.
TEST_F(SimulationTest, RestartingOnTheNextDateRenewsTheDailyRefinings) {
    Simulation::Options options = Played(30);
    // Purchases are keyed by name, so the pills among them are found through the pill table; a
    // pill never made has no entry and adds nothing.
    const auto refined = [](const Simulation::Result& result) {
        int64_t pills = 0;
        for (const auto& pill : JsonManager::Instance().DanConfigs())
            if (const auto made = result.purchases.find(pill->name.value_or("")); made != result.purchases.end())
                pills += made->second;
        return pills;
    };
    // Thirty hours outlast a day, yet without the days option the run stays within one day's
    // fifty. With it the same thirty hours reach a second date and pass fifty.
    EXPECT_LE(refined(Simulation::Run(options)), 50);
    options.days = true;
    EXPECT_GT(refined(Simulation::Run(options)), 50);
}

TEST_F(SimulationTest, TheClockServesTheGameItsDateAndPinsTheDevicesClock) {
    GameClock clock;
    // The game asks this address for its date, so it must point at the clock before the first
    // reading below.
    engine::Settings::Set("date_server_url", clock.Url());
    for (double seconds : {0.0, 3'599.0, 86'400.0, 30 * 86'400.0 + 61}) {
        clock.Set(seconds);
        const engine::DateTime expected = GameClock::FirstDay().AddSeconds(seconds);
        EXPECT_EQ(ConstValue::GetNetDateTime().ToString(), expected.ToString()) << seconds;
        EXPECT_EQ(engine::DateTime::Now().ToString(), expected.ToString()) << seconds;
    }
}

}  // namespace
