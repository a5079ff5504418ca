/*
 * Runs the table check over copies of the shipped JSON tables, each damaged in a known way, and
 * compares the text of the faults it reports. A case names a table, an edit and the expected line;
 * a TableFolder holds the copy, the edit changes one table in it, and the check then reads the
 * whole folder. The shipped tables must pass unedited, which makes them the sound baseline for the
 * edits. Later tests look at unreadable files, the worth of a spirit draw against the spirit list,
 * negative prices, and how long fault lists are cut short and counted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/tool/TablesCheck.h"
#include "support/TableFolder.h"

namespace {

using Table = nlohmann::ordered_json;

// Renders each fault to its full line, in the order the check reports them, so tests can compare
// file, record, key and wording at once.
std::vector<std::string> Faults(const std::filesystem::path& folder) {
    std::vector<std::string> shown;
    for (const auto& fault : TablesCheck::Run(folder)) shown.push_back(fault.ToString());
    return shown;
}

// Puts one fault on each line for the failure messages; no expectation compares this text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// Keeps the rows of a list table for which `keep` holds.
std::function<void(Table&)> Keep(const std::function<bool(const Table&)>& keep) {
    // The predicate is captured by copy: the edit runs later, when the argument this function was
    // called with may be gone.
    return [keep](Table& table) {
        Table kept = Table::array();
        for (const auto& row : table) {
            if (keep(row)) kept.push_back(row);
        }
        // Rows kept stay in their old order but move up to fill the gaps, so record numbers in a
        // fault refer to the shortened table.
        table = kept;
    };
}

// Cuts a list table down to its first `count` rows. The table must have at least that many, since
// the erase starts `count` places after the beginning.
std::function<void(Table&)> FirstRows(size_t count) {
    return [count](Table& table) { table.erase(table.begin() + static_cast<std::ptrdiff_t>(count), table.end()); };
}

// One damaged table and the line it must lead to. `table` is the name without folder or extension,
// and `expected` has to match a reported fault in full, not in part.
struct BrokenTable {
    const char* fault;  // the kind of fault
    const char* table;
    std::function<void(Table&)> edit;
    const char* expected;
};

// Checks the shipped tables with each case's edit made, and expects its fault among those found.
void ExpectEachFaultFound(std::span<const BrokenTable> cases) {
    for (const auto& broken : cases) {
        // A new folder for each case keeps the edits apart; with a shared one, a later case could
        // pass on a fault left by an earlier edit.
        TableFolder folder;
        folder.Edit(broken.table, broken.edit);
        const auto faults = Faults(folder.Json());
        // Looks for the expected line among the others instead of demanding it alone, because one
        // edit can break several rules: a changed threshold, for instance, may also no longer
        // match its odds text.
        EXPECT_NE(std::find(faults.begin(), faults.end(), broken.expected), faults.end())
            << broken.fault << ": expected " << broken.expected << "\nfound:\n"
            << Joined(faults);
    }
}

}  // namespace

TEST(TablesCheckTest, TheShippedTablesHaveNoFault) {
    // Reads the asset folder itself, with no copy in between. When this fails, look at the tables
    // first: the other tests edit copies of them and build on their being in order.
    const auto faults = Faults(std::filesystem::path(XIUXIAN_ASSETS_DIR) / "json");
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(TablesCheckTest, EachKindOfFaultIsFoundAndNamed) {
    // Several expected lines quote figures from the shipped tables, so changing those tables can
    // mean changing the lines too. On the first map maxep is 115, the edit sets minep to 116, and
    // both appear in the fault. Records are numbered from 0 but shop levels from 1: raising "one"
    // of record 1 to 6999 is reported as worse than level 1, which is record 0 with 6998. Edits
    // that go just one past a neighbouring value test the edge of the rule.
    const BrokenTable cases[] = {
        {"missing realm", "State", Keep([](const Table& row) { return row["type"] != 5; }),
         R"(json/State: key "type": no realm of type 5 (筑基中期))"},
        {"missing soul stage", "Soul", Keep([](const Table& row) { return row["type"] != 12; }),
         R"(json/Soul: key "type": no soul stage of type 12 (帝境后期))"},
        {"missing constitution", "Constitution", Keep([](const Table& row) { return row["type"] != 8; }),
         R"(json/Constitution: key "type": no constitution of type 8 (混沌体))"},
        {"ordinary constitution with a bonus", "Constitution", [](Table& t) { t[0]["value"] = 3; },
         R"(json/Constitution: record 0, key "value": 普通 must add 0%)"},
        {"too few bosses", "Challenge", FirstRows(9), "json/Challenge: a new game shows 10 bosses, found 9"},
        {"too few tower enemies", "Endless", FirstRows(49),
         "json/Endless: the tower needs at least 50 enemies, found 49"},
        {"shop level without odds", "SkillProbability", Keep([](const Table& row) { return row["grade"] != 4; }),
         R"(json/SkillProbability: key "grade": no odds for level 4 of the 功法 shop)"},
        {"last threshold short of 10000", "EquipmentProbability", [](Table& t) { t[2]["ten"] = 9990; },
         R"(json/EquipmentProbability: record 2, key "ten": the last threshold must be 10000)"},
        {"thresholds out of order", "SpiritProbability", [](Table& t) { t[0]["three"] = t[0]["two"].get<int>() - 1; },
         R"(json/SpiritProbability: record 0, key "three": below the threshold before it)"},
        {"class without an item", "Equipment", Keep([](const Table& row) { return row["quality"] != 9; }),
         "json/Equipment: no item of class 神话, which json/EquipmentProbability record 0 can draw"},
        {"technique tier without an item", "Skill", Keep([](const Table& row) { return row["type"] != 0; }),
         "json/Skill: no item of class 一阶, which json/SkillProbability record 0 can draw"},
        {"map without enemy names", "Map", [](Table& t) { t[4]["enemynames"] = Table::array(); },
         R"(json/Map: record 4, key "enemynames": a map without enemy names)"},
        {"map range upside down", "Map", [](Table& t) { t[0]["minep"] = t[0]["maxep"].get<int>() + 1; },
         R"(json/Map: record 0, key "maxep": maxep 115 is below minep 116)"},
        {"map paying less than one of weaker enemies", "Map", [](Table& t) { t[5]["minep"] = t[5]["maxep"] = 1; },
         R"(json/Map: record 5, key "minep": pays less experience a kill than "赤炎谷", whose enemies have less life)"},
        {"odds worse at a higher shop level", "EquipmentProbability",
         [](Table& t) { t[1]["one"] = t[0]["one"].get<int>() + 1; },
         R"(json/EquipmentProbability: record 1, key "one": worse odds than at shop level 1: 6999 above 6998)"},
        {"odds text out of step with its thresholds", "SkillProbability",
         [](Table& t) { t[0]["introduce"] = "一阶:100.00%"; },
         R"(json/SkillProbability: record 0, key "introduce": the text does not match the thresholds, which give )"
         R"("一阶:69.99%+二阶:21.00%+三阶:6.30%+四阶:1.89%+五阶:0.57%+六阶:0.17%+七阶:0.05%+八阶:0.02%+九阶:0.01%")"},
        {"map easier than the one before", "Map", [](Table& t) { t[3]["maxhp"] = t[2]["maxhp"].get<int>() - 1; },
         R"(json/Map: record 3, key "maxhp": lower than on "黑风岭", the map before it in 人界)"},
        {"stone missing", "Prop", Keep([](const Table& row) { return row["name"] != "升星石"; }),
         R"(json/Prop: key "name": no record named "升星石")"},
        {"pill missing", "Dan", Keep([](const Table& row) { return row["name"] != "聚灵丹"; }),
         R"(json/Dan: key "name": no record named "聚灵丹")"},
        {"shop of no kind", "Shop", [](Table& t) { t[2]["name"] = 5; },
         R"(json/Shop: record 2, key "name": 5 is not a kind of shop)"},
        {"realm cheaper than the one below", "State", [](Table& t) { t[10]["time"] = 1; },
         R"(json/State: record 10, key "time": a breakthrough costs less than from the realm below)"},
        {"spirit bounds upside down", "Spirit", [](Table& t) { t[1]["maxqualification"] = 0; },
         R"(json/Spirit: record 1, key "maxqualification": below minqualification)"},
        {"duplicate weapon id", "Equipment", [](Table& t) { t[3]["id"] = t[1]["id"]; },
         R"(json/Equipment: record 3, key "id": repeats the id "equip_02" of record 1)"},
        {"character level cap beyond the experience range", "Role", [](Table& t) { t["maxgrade"] = 10000; },
         R"(json/Role: key "maxgrade": above 9663, where experience overflows)"},
        {"sect without a cave", "Sect", [](Table& t) { t["cave"] = nullptr; },
         R"(json/Sect: key "cave": the sect has no cave)"},
        {"tower cycle tougher than the next", "Endless", [](Table& t) { t[49]["hp"] = t[0]["hp"].get<int>() + 50001; },
         R"(json/Endless: record 49, key "hp": floor 49 is tougher than floor 50 (the first enemy with 50000 more hit points))"},
        {"boss weaker than the one before", "Challenge",
         [](Table& t) { t[4]["enemy"]["hp"] = t[3]["enemy"]["hp"].get<int>() - 1; },
         R"(json/Challenge: record 4, key "enemy.hp": fewer hit points than the boss before it)"},
        {"tower floor weaker than the one below", "Endless", [](Table& t) { t[7]["hp"] = t[6]["hp"].get<int>() - 1; },
         R"(json/Endless: record 7, key "hp": fewer hit points than the floor below)"},
        {"artefact unlocking before the one listed before it", "Magic",
         [](Table& t) { t[3]["unlockgrade"] = t[2]["unlockgrade"].get<int>() - 1; },
         R"(json/Magic: record 3, key "unlockgrade": unlocks before the artefact listed before it)"},
        {"wrong type", "Magic", [](Table& t) { t[2]["unlockgrade"] = "x"; },
         R"(json/Magic: record 2, key "unlockgrade": expected a 32-bit integer, found "x")"},
    };
    ExpectEachFaultFound(cases);
}

TEST(TablesCheckTest, AnUnreadableTableIsOneFaultAndItsContentIsNotCheckedFurther) {
    TableFolder folder;
    // The value after "id" is missing, so the text cannot be parsed at all, while the Sect file is
    // gone altogether: two ways of being unreadable.
    folder.Write("Equipment", "[{\"id\": }]");
    folder.Remove("Sect");
    const auto faults = Faults(folder.Json());
    // Exactly two faults means that no follow-up is reported, such as classes without an item
    // because no equipment was read. The assertion also stops the test before it indexes a shorter
    // list.
    ASSERT_EQ(faults.size(), 2u) << Joined(faults);
    // Only the beginning is compared; what follows the colon is left open, so the test does not
    // depend on how the parse error is worded.
    EXPECT_EQ(faults[0].rfind("json/Equipment: malformed JSON: ", 0), 0u) << faults[0];
    EXPECT_EQ(faults[1], "json/Sect: cannot read " + (folder.Json() / "Sect.json").string());
}

// Spirits of one worth each (their attack at level 101) but the last, ten times as strong; the
// list's uniform pick is then worth 190, 1.9 a diamond. A spirit shop draw for 200 diamonds must
// be worth at least as much a diamond, whatever its first level's odds draw.
TEST(TablesCheckTest, TheSpiritShopSellsNoDearerThanTheSpiritList) {
    const auto spirits = [](Table& table) {
        for (auto& spirit : table) {
            // The last spirit is recognised by its address, which works only because the loop
            // variable is a reference to the element and not a copy.
            const bool strongest = &spirit == &table.back();
            spirit["baseaggressivity"] = 0;
            spirit["maxgrade"] = 101;
            // Equal bounds leave no spread in the qualification, so each spirit has one definite
            // worth: 100 for the weak ones and 1000 for the last. Nine of the former and one of
            // the latter average 1900 / 10 = 190.
            spirit["minqualification"] = spirit["maxqualification"] = strongest ? 10 : 1;
        }
    };
    // Builds an edit of the first odds row that sends all rolls to one class. Thresholds before
    // `fromClass` are 0 and the rest 10000: with 0, the first class already reaches 10000 and
    // takes everything; with 9, nine classes are empty and the tenth takes it all.
    const auto firstLevelDraws = [](int32_t fromClass) {
        return [fromClass](Table& rows) {
            const char* keys[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
            for (int32_t k = 0; k < 10; ++k) rows[0][keys[k]] = k < fromClass ? 0 : 10000;
        };
    };
    const struct {
        const char* odds;
        int32_t fromClass;
        std::vector<std::string> expected;
    } cases[] = {
        {"every draw the weakest",
         0,
         {"json/SpiritProbability: record 0, a draw of the 精灵 shop at level 1 is worth 0.5 attack a diamond, less "
          "than the spirit list's 1.9 (any spirit for 100 diamonds)"}},
        {"every draw the strongest", 9, {}},
    };
    for (const auto& odds : cases) {
        TableFolder folder;
        folder.Edit("Spirit", spirits);
        // Fixes the price the expected figures rest on: a weakest draw gives 100 / 200 = 0.5 a
        // diamond, below the list's 1.9, and a strongest one 1000 / 200 = 5, above it.
        folder.Edit("Shop", [](Table& shops) {
            for (auto& shop : shops)
                if (shop["name"] == 2) shop["diamond"] = 200;
        });
        folder.Edit("SpiritProbability", firstLevelDraws(odds.fromClass));
        // Odds edited this way no longer match their texts nor rise with the shop; only the
        // purchase rule is judged here.
        std::vector<std::string> purchase;
        for (const std::string& fault : Faults(folder.Json()))
            if (fault.find("the spirit list's") != std::string::npos) purchase.push_back(fault);
        // Compares the whole filtered list, so in the first case the other shop levels, whose odds
        // are untouched, must not be reported as well.
        EXPECT_EQ(purchase, odds.expected) << odds.odds;
    }
}

TEST(TablesCheckTest, NegativeSectAndCavePricesAreRefused) {
    const BrokenTable cases[] = {
        {"sect price below 0", "Sect", [](Table& t) { t["gold"] = -1; }, R"(json/Sect: key "gold": a price below 0)"},
        {"cave price below 0", "Sect", [](Table& t) { t["cave"]["gold"] = -100; },
         R"(json/Sect: key "cave.gold": a price below 0)"},
    };
    // The cave's price lies inside the sect's record, so its fault has to name the nested key
    // "cave.gold".
    ExpectEachFaultFound(cases);
}

// A shop whose level cap lies far past its odds rows names the first levels without odds and
// counts the rest, at once and without a fault a level.
TEST(TablesCheckTest, AShopLevelCapFarPastItsOddsIsCountedNotWalked) {
    // The second cap is the largest 32-bit signed integer, where a level counter of that width
    // would overflow if it stepped past the cap.
    for (const int64_t cap : {int64_t{3'000'000}, int64_t{2'147'483'647}}) {
        SCOPED_TRACE(cap);
        TableFolder folder;
        size_t rows = 0;
        // This edit changes nothing; it only reads how many odds rows are shipped, so that the
        // expected count below follows the table.
        folder.Edit("EquipmentProbability", [&rows](Table& t) { rows = t.size(); });
        folder.Edit("Shop", [cap](Table& t) {
            for (auto& shop : t)
                if (shop["name"] == 0) shop["maxgrade"] = cap;
        });
        const auto faults = Faults(folder.Json());
        std::vector<std::string> shop;
        for (const auto& fault : faults)
            if (fault.rfind("json/EquipmentProbability: key \"grade\": no odds for ", 0) == 0) shop.push_back(fault);
        // An empty list has no last line to read, and its size less one would not be a count of
        // named levels.
        ASSERT_FALSE(shop.empty()) << Joined(faults);
        // Ten levels named one by one and the closing line that counts the others make eleven at
        // most.
        EXPECT_LE(shop.size(), 11u) << Joined(shop);
        // The last line is the count and names no single level, hence the one subtracted.
        const int64_t named = static_cast<int64_t>(shop.size()) - 1;
        // Levels with odds and levels already named are taken off the cap. Were there 10 odds rows
        // and 10 named levels, a cap of 3000000 would leave 2999980 more.
        EXPECT_EQ(shop.back(), "json/EquipmentProbability: key \"grade\": no odds for " +
                                   std::to_string(cap - static_cast<int64_t>(rows) - named) +
                                   " more levels of the 武器 shop, up to its maxgrade " + std::to_string(cap));
    }
}

// A table set broken everywhere lists the first faults and counts the others in a last line.
TEST(TablesCheckTest, TheFaultListStopsAtItsLimitAndCountsTheRest) {
    // Going 500 rows past the limit makes sure there are faults left over to count.
    constexpr size_t kRows = TablesCheck::kMostFaults + 500;
    TableFolder folder;
    folder.Edit("Equipment", [](Table& t) {
        // A copy, not a reference, because the next statement replaces the table this row belongs
        // to.
        const Table first = t[0];
        t = Table::array();
        // The rows are all the same, so each one after the first repeats its id: kRows - 1 faults
        // of that kind.
        for (size_t i = 0; i < kRows; ++i) t.push_back(first);
    });
    const auto faults = TablesCheck::Run(folder.Json());
    // The list holds the faults up to the limit and then one more entry, which carries the count.
    ASSERT_EQ(faults.size(), TablesCheck::kMostFaults + 1);
    const std::string last = faults.back().ToString();
    // Finding the phrase at the length of the line less its own length means that the line ends
    // with it.
    EXPECT_EQ(last.find("more faults not listed"), last.size() - std::string("more faults not listed").size()) << last;
    size_t repeats = 0;
    for (size_t i = 0; i < TablesCheck::kMostFaults; ++i)
        repeats += faults[i].message.find("repeats the id") != std::string::npos;
    // The number starts four characters after the start of "and ", and stoul stops at the first
    // character that is not a digit.
    const size_t unlisted = std::stoul(last.substr(last.find("and ") + 4));
    // At least, not exactly: a table of one repeated item can break other rules too. Those faults
    // take up places in the list or add to the unlisted count, so the sum may exceed the number of
    // repeated ids.
    EXPECT_GE(repeats + unlisted, kRows - 1) << "every repeated id is listed or counted";
}
