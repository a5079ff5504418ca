/*
 * Plays the artefact screen through taps and compares its texts with the player's data. Tests
 * change the live artefact records before opening the screen, then check both what a tap did to
 * the data and what the main view, the list entries and the bag show. Stones for re-rolling are
 * put in by restarting from a save, because the bag builds its entries at the start. The last test
 * writes the save file itself to reach states that the running game does not offer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Random.h"
#include "game/config/JsonWriter.h"
#include "game/config/SaveFile.h"
#include "game/tool/ConstValue.h"
#include "unit/scene/SectGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MagicPanelTest : public SectGame {
protected:
    // This is the game's own list, so an edit through it or through Magic() changes what the
    // panels read. Info() is asked afresh on each call, which keeps the helper usable after a
    // restart.
    std::vector<std::shared_ptr<MagicConfig>>& Magics() { return Info().magic_List; }
    MagicConfig& Magic(size_t i) { return *Magics().at(i); }

    void OpenMagic() {
        Tap("DownPanel/sect_Btn");
        Tap("SectPanel/magic_Btn");
    }

    // Starts again from a save holding `amount` re-roll stones, so that the bag lists them.
    void HoldStones(int32_t amount) {
        // Replaces the whole prop list, so the stones are its single record at index 0.
        RestartAtSect([&](UserInfo& info) { info.prop_list = {OwnedProp(ConstValue::WASHSTONE_PROP, amount)}; });
    }

    // Entries are counted from 0 in the order of the artefact list, so Entry(i, ...) shows
    // Magic(i).
    std::string Entry(size_t i, const std::string& field) {
        return "MagicPanel/MagicPrefab[" + std::to_string(i) + "]/" + field;
    }
};

// The main view compares unlockgrade with the sect's grade, here 3 against 2, and shows root2
// instead of root1 while it is locked.
TEST_F(MagicPanelTest, ALockedArtefactShowsOnlyTheNoticeUntilThePlayerBrowsesAfterTheSectRises) {
    Sect().grade = 2;
    Sect().gold = 0;
    Magic(0).unlockgrade = 3;
    OpenMagic();
    EXPECT_FALSE(Active("MagicPanel/root1"));
    EXPECT_TRUE(Active("MagicPanel/root2"));
    EXPECT_EQ(TextOf("MagicPanel/unlock_Txt"), "宗门等级:3解锁");
    EXPECT_TRUE(Active("MagicPanel/next_Btn")) << "browsing works in both views";

    Tap("DownPanel/sect_Btn");
    Tap("SectPanel/up_Btn");
    // Without this rise the checks below would pass or fail for the wrong reason.
    ASSERT_EQ(Sect().grade, 3);
    Tap("SectPanel/magic_Btn");
    EXPECT_TRUE(Active("MagicPanel/root2")) << "a later showing only activates the panel";

    // Going to the next artefact and back draws the first one again, and that is when its lock is
    // compared with the new grade.
    Tap("MagicPanel/next_Btn");
    Tap("MagicPanel/last_Btn");
    EXPECT_TRUE(Active("MagicPanel/root1"));
    EXPECT_FALSE(Active("MagicPanel/root2"));
    EXPECT_EQ(TextOf("MagicPanel/name_Txt"), "法宝:" + Magic(0).name.value());
}

// The values all differ, so a label that shows the wrong one is noticed. Attack is the base plus
// growth for the grades above the first: 40 + (4 - 1) * 3 = 49.
TEST_F(MagicPanelTest, TheDetailsShowEveryValueOfTheArtefact) {
    MagicConfig& m = Magic(0);
    m.grade = 4;
    m.baseaggressivity = 40;
    m.grow = 3;
    m.minrange = 2;
    m.maxrange = 5;
    m.gold = 190;
    OpenMagic();
    EXPECT_EQ(TextOf("MagicPanel/aggressivity_Txt"), "攻击:49");
    EXPECT_EQ(TextOf("MagicPanel/range_Txt"), "浮动:2~5");
    EXPECT_EQ(TextOf("MagicPanel/grow_Txt"), "成长:3");
    EXPECT_EQ(TextOf("MagicPanel/grade_Txt"), "等级:lv4");
    EXPECT_EQ(TextOf("MagicPanel/gold_Txt"), "金币:190");
    EXPECT_EQ(TextOf("MagicPanel/equip_Txt"), "状态:未配备");
    EXPECT_EQ(TextOf(Entry(0, "introduce_Txt")), "伤害+49") << "the entry's damage is the panel's attack";
}

TEST_F(MagicPanelTest, BrowsingStopsAtBothEndsWithoutWrappingAround) {
    // A grade this high is meant to keep locks out of the way while browsing.
    Sect().grade = 1000;
    OpenMagic();
    const size_t last = Magics().size() - 1;
    ASSERT_GE(last, 1u);
    const auto shown = [&] { return TextOf("MagicPanel/name_Txt"); };
    Tap("MagicPanel/last_Btn");
    EXPECT_EQ(shown(), "法宝:" + Magic(0).name.value());
    // Reaching the end takes `last` taps; the two extra ones press against it. One step back must
    // then show the artefact before the last, which proves that the extra taps were not counted.
    for (size_t i = 0; i < last + 2; ++i) Tap("MagicPanel/next_Btn");
    EXPECT_EQ(shown(), "法宝:" + Magic(last).name.value());
    Tap("MagicPanel/last_Btn");
    EXPECT_EQ(shown(), "法宝:" + Magic(last - 1).name.value());
}

// The artefact in use is recorded twice, as a flag on the record and as the profile's current one.
// Both must move together, and the pointer comparison requires the very record from the list, not
// an equal copy.
TEST_F(MagicPanelTest, EquippingLeavesExactlyOneArtefactInUseAndTheScreenSaysWhich) {
    Sect().grade = 1000;
    OpenMagic();
    Tap("MagicPanel/root1/equip_Btn");
    EXPECT_TRUE(Magic(0).isequip);
    EXPECT_EQ(Profile().GetMagicConfig(), Magics()[0]);
    EXPECT_EQ(TextOf("MagicPanel/equip_Txt"), "状态:配备中");
    const int32_t attack = Profile().Aggressivity();

    Tap("MagicPanel/next_Btn");
    Tap("MagicPanel/root1/equip_Btn");
    // The second tap hits an artefact already in use and must change nothing.
    Tap("MagicPanel/root1/equip_Btn");
    EXPECT_THAT(Messages(), IsEmpty()) << "equipping the artefact in use is silent";
    EXPECT_FALSE(Magic(0).isequip);
    EXPECT_TRUE(Magic(1).isequip);
    EXPECT_EQ(Profile().GetMagicConfig(), Magics()[1]);
    EXPECT_NE(Profile().Aggressivity(), attack) << "the artefact in use adds its attack";
    EXPECT_EQ(TextOf(Entry(0, "equip_Txt")), "配备");
    EXPECT_EQ(TextOf(Entry(1, "equip_Txt")), "已配备");
    Tap("MagicPanel/last_Btn");
    EXPECT_EQ(TextOf("MagicPanel/equip_Txt"), "状态:未配备");

    // This equips through the list entry while the main view shows the same artefact, so both
    // views have to be refreshed by one tap.
    Tap(Entry(0, "equip_Btn"));
    EXPECT_TRUE(Magic(0).isequip);
    EXPECT_FALSE(Magic(1).isequip);
    EXPECT_EQ(TextOf(Entry(1, "equip_Txt")), "配备") << "the entries follow each other";
    EXPECT_EQ(TextOf("MagicPanel/equip_Txt"), "状态:配备中");
}

// The upper bound is exclusive: 10..12 gives 10 or 11. Equal bounds leave no range to draw from,
// and the result is then the minimum, 10.
TEST_F(MagicPanelTest, AWashDrawsFromMinrangeUpToButNotIncludingMaxrange) {
    for (const auto& [minrange, maxrange, expected] :
         std::vector<std::tuple<int32_t, int32_t, std::set<int32_t>>>{{10, 12, {10, 11}}, {10, 10, {10}}}) {
        // There is one stone for each of the 200 washes, so none is refused and the message list
        // stays empty.
        HoldStones(200);
        Magic(0).minrange = minrange;
        Magic(0).maxrange = maxrange;
        OpenMagic();
        // A fixed seed makes the draws repeatable, and 200 of them are ample to see both values.
        // Seeding after the panel is open keeps draws made during the restart from shifting the
        // sequence.
        engine::Random::Seed(3);
        std::set<int32_t> drawn;
        for (int wash = 0; wash < 200; ++wash) {
            Tap("MagicPanel/root1/wash_Btn");
            drawn.insert(Magic(0).grow);
        }
        EXPECT_EQ(drawn, expected) << minrange << ".." << maxrange;
        EXPECT_THAT(Messages(), IsEmpty());
        EXPECT_EQ(TextOf("MagicPanel/grow_Txt"), "成长:" + std::to_string(Magic(0).grow));
    }
}

// The stones are one record with an amount. It drops from 3 to 2 with the first wash, and at 0 the
// record itself must go, along with its entry in the bag.
TEST_F(MagicPanelTest, TheLastStoneGoesFromThePropListAndTheNextWashIsRefused) {
    HoldStones(3);
    OpenMagic();
    Tap("MagicPanel/root1/wash_Btn");
    ASSERT_EQ(Info().prop_list.size(), 1u);
    EXPECT_EQ(Info().prop_list[0]->amount, 2);
    ASSERT_EQ(Count("BagPanel/PropPanel/PropPrefab"), 1u);
    EXPECT_EQ(TextOf("BagPanel/PropPanel/PropPrefab/amount_Txt"), "数量:2");
    Tap("MagicPanel/root1/wash_Btn");
    Tap("MagicPanel/root1/wash_Btn");
    EXPECT_THAT(Info().prop_list, IsEmpty());
    EXPECT_EQ(Count("BagPanel/PropPanel/PropPrefab"), 0u) << "the stone's entry leaves the bag";
    // Asks for the object's own flag, since this test never opens the bag.
    EXPECT_TRUE(Object("BagPanel/PropPanel/root2").activeSelf());
    const int32_t grow = Magic(0).grow;
    Tap("MagicPanel/root1/wash_Btn");
    EXPECT_THAT(Messages(), ElementsAre("道具不足"));
    EXPECT_EQ(Magic(0).grow, grow);
}

// The range 7..8 can only give 7, so no seed is needed, and the starting growth of 3 lies outside
// it, which makes the change visible. The single stone pays for one wash; the second is refused
// with this panel's own wording, which differs from that of the main view.
TEST_F(MagicPanelTest, TheWashPanelReRollsTheEntrysArtefactAndGoesBackToTheArtefactScreen) {
    HoldStones(1);
    Magic(1).minrange = 7;
    Magic(1).maxrange = 8;
    Magic(1).grow = 3;
    OpenMagic();
    Tap(Entry(1, "wash_Btn"));
    EXPECT_TRUE(Active("MagicWashPanel"));
    EXPECT_FALSE(Active("MagicPanel"));
    EXPECT_EQ(TextOf("MagicWashPanel/name_Txt"), Magic(1).name.value());
    EXPECT_EQ(TextOf("MagicWashPanel/grow_Txt"), "当前成长:3");
    EXPECT_EQ(TextOf("MagicWashPanel/introduce_Txt"), "浮动:7--8");

    Tap("MagicWashPanel/wash_Btn");
    EXPECT_EQ(Magic(1).grow, 7);
    EXPECT_EQ(TextOf("MagicWashPanel/grow_Txt"), "当前成长:7");
    EXPECT_THAT(Info().prop_list, IsEmpty());
    Tap("MagicWashPanel/wash_Btn");
    EXPECT_THAT(Messages(), ElementsAre("洗练石不足"));

    Tap("MagicWashPanel/back_Btn");
    EXPECT_TRUE(Active("MagicPanel"));
    EXPECT_EQ(TextOf(Entry(1, "grow_Txt")), "成长:7");
}

// The entry presents unlockgrade as a character level, whereas the main view checks the same field
// against the sect's grade. One artefact can therefore be locked in one place and open in the
// other.
TEST_F(MagicPanelTest, AnEntryStaysLockedWhileTheCharactersLevelIsBelowItsUnlockLevel) {
    Magic(1).unlockgrade = 11;
    OpenMagic();
    EXPECT_EQ(TextOf(Entry(1, "unlock_Txt")), "lv11解锁");
    EXPECT_TRUE(Active(Entry(1, "root2")));
    EXPECT_FALSE(Active(Entry(1, "root1")));
    EXPECT_TRUE(Active(Entry(0, "root1")));
    EXPECT_FALSE(Active(Entry(0, "root2")));
}

}  // namespace

// A save whose artefact list is empty, or null (which loads as empty), shows no artefact; every
// action of the panel then does nothing, and no stone is spent on a wash of nothing.
TEST_F(MagicPanelTest, ASaveWithoutArtefactsLeavesEveryActionHarmless) {
    struct Case {
        const char* name;
        nlohmann::json list;
    };
    for (const Case& form : {Case{"empty", nlohmann::json::array()}, Case{"null", nullptr}}) {
        SCOPED_TRACE(form.name);
        // The save is edited as JSON because a vector in memory can be empty but not null.
        nlohmann::json plain = nlohmann::json::parse(SaveFile::ToJsonText(Info()));
        plain["magic_List"] = form.list;
        // The artefact in use is stored apart from the list, so it has to be cleared too.
        plain["magicconfig"] = nullptr;
        plain["prop_list"] = nlohmann::json::array(
            {nlohmann::json::parse(JsonWriter::Write(*OwnedProp(ConstValue::WASHSTONE_PROP, 1)))});
        plain["gold"] = 1'000'000;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before Restart reads it. Saving through the profile here would overwrite the edited
        // lists.
        std::ofstream(SavePath(), std::ios::binary | std::ios::trunc) << SaveFile::Encode(plain.dump(), SavePath());
        Restart();
        ASSERT_THAT(Magics(), IsEmpty());
        Role().grade = 10;
        Tap("StartPanel/start_Btn");
        OpenMagic();
        // The ample gold and the one stone rule out a lack of means as the reason that nothing
        // happens. Silence is part of the check: a refusal message would fail it as well.
        for (const char* button : {"MagicPanel/up_Btn", "MagicPanel/equip_Btn", "MagicPanel/wash_Btn",
                                   "MagicPanel/last_Btn", "MagicPanel/next_Btn"})
            Tap(button);
        EXPECT_THAT(Messages(), IsEmpty());
        EXPECT_EQ(Info().gold, 1'000'000);
        ASSERT_EQ(Info().prop_list.size(), 1u);
        EXPECT_EQ(Info().prop_list.front()->amount, 1) << "no stone is spent when no artefact is shown";
    }
}
