/*
 * Checks that a start on bad tables is refused with the same findings the table check reports, and
 * that the shipped tables start the game. Each case edits one table in a TableFolder, runs
 * TablesCheck on the result to learn the expected faults, then boots the game and compares the
 * TableError it throws with them. The data folder is set before the boot so that the test can see
 * that a refused start leaves no save behind.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Scene.h"
#include "game/manager/TableError.h"
#include "game/tool/TablesCheck.h"
#include "scene/GameBoot.h"
#include "support/CaseName.h"
#include "support/TableFolder.h"

namespace {

// One way to break a table: edit is applied to the JSON of the table named, and name labels the
// case.
struct BrokenTables {
    const char* name;
    const char* table;
    std::function<void(nlohmann::ordered_json&)> edit;
    friend void PrintTo(const BrokenTables& tables, std::ostream* out) { *out << tables.name; }
};

class StartTablesCheckTest : public testing::TestWithParam<BrokenTables> {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder;
        // since ids come round again, leftovers are removed first.
        dataDir = std::filesystem::temp_directory_path() / ("xiuxian-start-tables-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
    }
    void TearDown() override {
        // The scene is a local of the test body and is already destroyed here, so the application
        // must not go on referring to it.
        engine::Application::SetScene(nullptr);
        std::filesystem::remove_all(dataDir);
    }
    std::filesystem::path dataDir;
};

TEST_P(StartTablesCheckTest, TablesThatTheCheckRefusesStopTheStartWithItsText) {
    TableFolder folder;
    folder.Edit(GetParam().table, GetParam().edit);
    const std::vector<TablesCheck::Fault> faults = TablesCheck::Run(folder.Json());
    // Fatal, because front() below needs at least one fault.
    ASSERT_FALSE(faults.empty());

    engine::Scene scene;
    try {
        BootGame(scene);
        ADD_FAILURE() << "the game started on tables that tables check refuses";
    } catch (const TableError& error) {
        EXPECT_EQ(error.resource(), faults.front().table);
        for (size_t i = 0; i < faults.size(); ++i) {
            const bool shown = error.reason().find(faults[i].ToString()) != std::string::npos;
            // Only the first kShownFaults faults may appear in the text, and those in full; the
            // later ones must be absent.
            EXPECT_EQ(shown, i < TablesCheck::kShownFaults) << faults[i].ToString() << "\n" << error.reason();
        }
        // The rest are given as a number: if 3 were shown out of 5 faults, the text would say 另有 2
        // 处错误. With no more faults than are shown, that sentence must be missing.
        const bool counted = error.reason().find("另有 " + std::to_string(faults.size() - TablesCheck::kShownFaults) +
                                                 " 处错误") != std::string::npos;
        EXPECT_EQ(counted, faults.size() > TablesCheck::kShownFaults) << error.reason();
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir / "one.txt")) << "nothing is written";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StartTablesCheckTest,
    testing::Values(BrokenTables{"TowerOfOneEnemy", "Endless",
                                 [](auto& enemies) { enemies.erase(enemies.begin() + 1, enemies.end()); }},
                    BrokenTables{"OddsRowMissing", "SkillProbability", [](auto& rows) { rows.erase(3); }},
                    BrokenTables{"ClassWithoutAnItem", "Equipment",
                                 [](auto& items) {
                                     // erase returns the element after the removed one, so the
                                     // iterator moves on by itself only when the item is kept.
                                     for (auto item = items.begin(); item != items.end();)
                                         item = (*item)["quality"] == 1 ? items.erase(item) : item + 1;
                                 }},
                    BrokenTables{"OneRealmOnly", "State",
                                 [](auto& realms) { realms.erase(realms.begin() + 1, realms.end()); }}),
    CaseName{});

TEST(StartTablesCheck, TheShippedTablesStartTheGame) {
    TableFolder folder;
    ASSERT_TRUE(TablesCheck::Run(folder.Json()).empty());
    engine::Scene scene;
    EXPECT_NO_THROW(BootGame(scene));
    engine::Application::SetScene(nullptr);
}

}  // namespace
