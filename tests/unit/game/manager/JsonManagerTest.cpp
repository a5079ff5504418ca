/*
 * Checks the shared set of game tables, which is read from JSON resources on the first access and
 * then kept until Reset. Each test first creates a TableFolder and makes its edits through it;
 * edits meant for the first load must come before the first Instance call. A load that fails
 * throws a TableError and leaves no instance, so a test can repair the table and simply ask again.
 * The last test builds its own JsonManager from a loader and a fault handler instead of using the
 * shared one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Resources.h"
#include "game/manager/JsonManager.h"
#include "game/manager/TableError.h"
#include "support/TableFolder.h"

namespace {

// The reason the tables did not load; the full message must name the table.
std::string LoadError() {
    try {
        // Only an access that loads can fail: with tables already in memory this returns "no
        // error", whatever has been written to the folder since.
        JsonManager::Instance();
    } catch (const TableError& error) {
        EXPECT_NE(std::string(error.what()).find("游戏数据表 " + error.resource()), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(error.reason()), std::string::npos) << error.what();
        return error.reason();
    }
    return "no error";
}

}  // namespace

TEST(JsonManagerTest, LoadsEveryTableOnceAndHandsOutTheStoredRecords) {
    TableFolder folder;
    JsonManager& tables = JsonManager::Instance();
    // Comparing addresses shows that the same object comes back, not an equal copy loaded again.
    EXPECT_EQ(&JsonManager::Instance(), &tables);
    EXPECT_EQ(&tables.MapConfigs(), &JsonManager::Instance().MapConfigs());
    EXPECT_EQ(tables.GetRoleConfig(), JsonManager::Instance().GetRoleConfig());
    EXPECT_EQ(tables.StateConfigs().size(), 29u);
    EXPECT_EQ(tables.SoulConfigs().size(), 13u);
    EXPECT_EQ(tables.ConstitutionConfigs().size(), 9u);
    EXPECT_GE(tables.EndlessConfigs().size(), 50u);
    EXPECT_GE(tables.ChallengeConfigs().size(), 30u);
    EXPECT_EQ(tables.ShopConfigs().size(), 3u);
    ASSERT_NE(tables.GetSectConfig(), nullptr);
    EXPECT_NE(tables.GetSectConfig()->cave, nullptr);
    EXPECT_EQ(tables.GetRoleConfig()->grade, 1);
    // Lists keep the order of their resource.
    EXPECT_EQ(tables.MapConfigs().front().id, "map_01");
    EXPECT_EQ(tables.ChallengeConfigs().front()->id, "boss_01");
}

TEST(JsonManagerTest, ChangedTableRecordsStayChangedUntilReset) {
    TableFolder folder;
    // The getter hands out the stored record itself, so this write changes what later callers see.
    JsonManager::Instance().GetRoleConfig()->grade = 50;
    folder.Edit("Role", [](auto& role) { role["name"] = "新名字"; });
    EXPECT_EQ(JsonManager::Instance().GetRoleConfig()->grade, 50);
    EXPECT_EQ(JsonManager::Instance().GetRoleConfig()->name, "叶玄");
    // Reset drops both the change in memory and the old file content: the grade returns to 1 and
    // the name edited above is finally read.
    JsonManager::Reset();
    EXPECT_EQ(JsonManager::Instance().GetRoleConfig()->grade, 1);
    EXPECT_EQ(JsonManager::Instance().GetRoleConfig()->name, "新名字");
}

TEST(JsonManagerTest, TheCharactersNestedRealmIsRead) {
    TableFolder folder;
    folder.Edit("Role", [](auto& role) { role["stateConfig"] = {{"id", "state_03"}, {"type", 3}, {"time", 450}}; });
    const auto& role = JsonManager::Instance().GetRoleConfig();
    EXPECT_EQ(role->stateConfig.type, StateType::练气后期);
    EXPECT_EQ(role->stateConfig.time, 450);
}

TEST(JsonManagerTest, TableRowsFollowTheReaderRules) {
    TableFolder folder;
    folder.Edit("Challenge", [](auto& bosses) {
        // Three rules in one table: a missing flag reads as false, a present one is taken over,
        // and an unknown key such as "reward" is ignored rather than refused.
        bosses[0].erase("isunlock");
        bosses[1]["isunlock"] = true;
        bosses[1]["reward"] = "unknown key";
    });
    folder.Edit("Shop", [](auto& shops) {
        // The lower-case key goes first, so the 4 can only come from "Grade": keys match
        // regardless of case.
        shops[0].erase("grade");
        shops[0]["Grade"] = 4;
    });
    const JsonManager& tables = JsonManager::Instance();
    EXPECT_FALSE(tables.ChallengeConfigs()[0]->isunlock);
    EXPECT_TRUE(tables.ChallengeConfigs()[1]->isunlock);
    EXPECT_EQ(tables.ShopConfigs()[0]->grade, 4);
}

TEST(JsonManagerTest, AMissingTableFailsTheFirstAccessNamingIt) {
    TableFolder folder;
    folder.Remove("Magic");
    const std::string message = LoadError();
    // rfind with position 0 tests for a prefix, which leaves the rest of the message open.
    EXPECT_EQ(message.rfind("resource json/Magic not found", 0), 0u) << message;
    // No half-loaded tables stay behind: once the table is there the next access loads.
    folder.Write("Magic", R"([{"id":"magic_01"}])");
    EXPECT_EQ(JsonManager::Instance().MagicConfigs().size(), 1u);
}

TEST(JsonManagerTest, AMalformedTableFailsNamingTheResourceAndThePlace) {
    TableFolder folder;
    folder.Write("Dan", "[\n  {\"id\": \"dan_01\",\n  \"gold\": }\n]");
    const std::string message = LoadError();
    EXPECT_EQ(message.rfind("json/Dan: malformed JSON: ", 0), 0u) << message;
    EXPECT_NE(message.find("line 3"), std::string::npos) << message;

    // The previous table is repaired before the next is broken, so the reason can only come from
    // the one under test. An empty list is a valid table.
    folder.Write("Dan", "[]");
    folder.Write("Prop", R"([{"id":"prop_01"},{"id":"prop_02","gold":"2000"}])");
    // Records count from 0, so record 1 is prop_02. A number in quotes is not converted.
    EXPECT_EQ(LoadError(), R"(json/Prop: record 1, key "gold": expected a 32-bit integer, found "2000")");

    folder.Write("Prop", "[]");
    // Role is a single object, not a list; null is valid JSON but still refused.
    folder.Write("Role", "null");
    EXPECT_EQ(LoadError(), "json/Role: expected an object, found null");

    // 1e400 is beyond the largest double, about 1.8e308, so the parser itself rejects the number.
    folder.Write("Role", R"({"baseaggressivity":1e400})");
    EXPECT_EQ(LoadError().rfind("json/Role: malformed JSON: ", 0), 0u);
}

TEST(JsonManagerTest, WithAFaultHandlerEveryBadTableIsReportedAndTheRestLoads) {
    TableFolder folder;
    folder.Write("Sect", "{");
    folder.Write("Map", R"([{"minhp":"x"}])");
    std::vector<std::string> failed;
    const JsonManager tables(
        [](const std::string& resource) { return engine::Resources::LoadText(resource); },
        [&failed](const std::string& resource, const std::string&) { failed.push_back(resource); });
    // Map is reported first although Sect was broken first: the order is that of loading.
    EXPECT_EQ(failed, (std::vector<std::string>{"json/Map", "json/Sect"}));
    // A list that failed stays empty and a single record stays null, so users of such an instance
    // must expect both.
    EXPECT_TRUE(tables.MapConfigs().empty());
    EXPECT_EQ(tables.GetSectConfig(), nullptr);
    EXPECT_EQ(tables.StateConfigs().size(), 29u);
}
