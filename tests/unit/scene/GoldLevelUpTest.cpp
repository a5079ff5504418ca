/*
 * Checks buying a level with gold on four buttons of the sect screens, each against the same four
 * cases of purse and level. A case writes price, level and maximum straight into the live record,
 * reaches the screen by taps, presses the button, then compares messages, purse, record and
 * labels. The record has to be prepared before the tap, and the references into it stay in use
 * after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>
#include <ostream>

#include "unit/scene/SectGame.h"

namespace {

// The price, level and maximum level of a record bought up with gold.
struct Levels {
    // References into the game's own record, so a test writes the state the button reads and later
    // sees what the button did; the record must outlive this struct.
    int32_t& gold;
    int32_t& grade;
    int32_t& maxgrade;
};

template <class Record>
Levels LevelsOf(Record& record) {
    return {record.gold, record.grade, record.maxgrade};
}

Levels SectLevels(UserInfo& info) { return LevelsOf(*info.sectconfig); }
Levels CaveLevels(UserInfo& info) { return LevelsOf(*info.sectconfig->cave); }
Levels FirstArtefactLevels(UserInfo& info) { return LevelsOf(*info.magic_List.at(0)); }

// A screen whose level is bought with gold: how to reach it from the sect panel, its button, the
// record it raises, the price rule of the next level, and the label that shows the level.
struct Screen {
    const char* name;
    std::vector<std::string> taps;
    std::string button;
    Levels (*levels)(UserInfo&);
    // Takes the level before the rise: at level 5 the sect's next price is 5 * 5 * 21 + 100 = 625.
    std::function<int32_t(int32_t)> nextPrice;
    std::string gradeLabel;
    std::string gradePrefix;
    friend void PrintTo(const Screen& c, std::ostream* out) { *out << c.name; }
};

const Screen kScreens[] = {
    {"Sect",
     {},
     "SectPanel/up_Btn",
     SectLevels,
     [](int32_t g) { return g * g * 21 + 100; },
     "SectPanel/grade_Txt",
     "等级:lv"},
    {"Cave",
     {"SectPanel/cave_Btn"},
     "CavePanel/open_Btn",
     CaveLevels,
     [](int32_t g) { return g * g + 100; },
     "CavePanel/grade_Txt",
     "等级:lv"},
    {"ArtefactPanel",
     {"SectPanel/magic_Btn"},
     "MagicPanel/root1/up_Btn",
     FirstArtefactLevels,
     [](int32_t g) { return g * g * 10 + 100; },
     "MagicPanel/grade_Txt",
     "等级:lv"},
    {"ArtefactEntry",
     {"SectPanel/magic_Btn"},
     "MagicPanel/MagicPrefab/up_Btn",
     FirstArtefactLevels,
     [](int32_t g) { return g * g * 10 + 100; },
     "MagicPanel/MagicPrefab/grade_Txt",
     "lv"},
};

// The price is 400 and the maximum 30 in every case.
struct Case {
    const char* name;
    int64_t gold;
    int32_t grade;
    std::vector<std::string> messages;  // empty when the level rises
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

// The third case fails both checks, and its message shows that gold is looked at first.
const Case kCases[] = {
    {"GoldEqualToThePrice", 400, 5, {}},
    {"OneGoldShort", 399, 5, {"金币不足"}},
    {"AtTheMaximumWithTooLittleGold", 399, 30, {"金币不足"}},
    {"AtTheMaximumWithEnoughGold", 400, 30, {"等级已达到最大"}},
};

class GoldLevelUpTest : public SectGame, public testing::WithParamInterface<std::tuple<Screen, Case>> {};

TEST_P(GoldLevelUpTest, GoldIsCheckedBeforeTheMaximumAndOnlyASuccessChangesAnything) {
    const auto& [screen, c] = GetParam();
    const Levels levels = screen.levels(Info());
    levels.gold = 400;
    levels.grade = c.grade;
    levels.maxgrade = 30;
    SetGold(c.gold);
    Tap("DownPanel/sect_Btn");
    for (const std::string& tap : screen.taps) Tap(tap);
    Tap(screen.button);
    EXPECT_EQ(Messages(), c.messages);
    if (!c.messages.empty()) {
        EXPECT_EQ(Profile().Gold(), c.gold);
        EXPECT_EQ(levels.grade, c.grade);
        EXPECT_EQ(levels.gold, 400);
        return;
    }
    // Zero holds because the one successful case brings exactly the price, 400 - 400; a success
    // with more gold would need the remainder here.
    EXPECT_EQ(Profile().Gold(), 0);
    EXPECT_EQ(TextOf("UpPanel/gold_Txt"), "金币:0");
    EXPECT_EQ(levels.grade, c.grade + 1);
    EXPECT_EQ(levels.gold, screen.nextPrice(c.grade));
    EXPECT_EQ(TextOf(screen.gradeLabel), screen.gradePrefix + std::to_string(c.grade + 1));
}

// Every screen meets every case, 16 tests in all. The joined names, such as Sect_OneGoldShort,
// must be unique and made of letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Screens, GoldLevelUpTest,
                         testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kCases)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name;
                         });

}  // namespace
