/*
 * Plays the boss ladder through its panel and checks the profile's two lists, the entries on show
 * and the messages after each challenge. `SetLadder` fills the visible list and the reserve,
 * `OpenChallenges` then shows them, and `ChallengeFirst` fights the front boss. A win removes that
 * boss, takes the next one from the reserve if there is one, and unlocks the new first. Bosses are
 * shared records, so the tests can follow the same objects from list to list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/config/ChallengeConfig.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/ChallengePanel.h"
#include "unit/scene/CombatGame.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using Boss = std::shared_ptr<ChallengeConfig>;

class BossChallengeTest : public CombatGame {
protected:
    void SetUp() override {
        CombatGame::SetUp();
        Tap("StartPanel/start_Btn");
        Tap("DownPanel/map_Btn");
        Role().grade = 100;
    }

    // Bosses named 妖王0, 妖王1, ... from `first`, each of `hp` hit points paying 1000 gold and
    // 50 diamonds.
    static std::vector<Boss> Bosses(int first, int count, int32_t hp = 500) {
        // Each call makes new records: `Bosses(10, 2)` gives 妖王10 and 妖王11, and a second call
        // gives equal contents under other handles. Tests that check identity must therefore keep
        // the vector they passed in.
        std::vector<Boss> bosses;
        for (int i = first; i < first + count; ++i)
            bosses.push_back(std::make_shared<ChallengeConfig>(
                ChallengeConfig{"boss" + std::to_string(i), 1000, 50, EnemyConfig{"妖王" + std::to_string(i), hp, 0}}));
        return bosses;
    }

    // The ladder as a new game sets it: the first boss on show unlocked.
    void SetLadder(std::vector<Boss> shown, std::vector<Boss> reserve) {
        // The vectors arrive as copies, but their handles point to the caller's records, so the
        // unlocking is visible in the test's own vector too. `front()` on an empty vector is
        // undefined, hence the check first.
        if (!shown.empty()) shown.front()->isunlock = true;
        Info().challenge_List = std::move(shown);
        Info().all_challenge_List = std::move(reserve);
    }

    void OpenChallenges() { Tap("MapPanel/challenge_Btn"); }

    std::vector<std::string> EntryNames() {
        std::vector<std::string> names;
        // Names come in the order of the child objects, so comparing them with a list of bosses
        // checks the order on screen as well.
        for (const auto& entry : Object("ChallengePanel/content").children())
            names.push_back(entry->Find("name_Txt")->GetComponent<engine::Text>()->text);
        return names;
    }
    static std::vector<std::string> Names(const std::vector<Boss>& bosses) {
        std::vector<std::string> names;
        for (const Boss& boss : bosses) names.push_back(boss->enemy.name.value_or(""));
        return names;
    }
    // Whether each entry shows its unlocked part (and hides the locked one), in order.
    std::vector<bool> EntriesOpen() {
        std::vector<bool> open;
        for (size_t i = 0; i < Count("ChallengePanel/content/ChallengePrefab"); ++i) {
            const std::string entry = "ChallengePanel/ChallengePrefab[" + std::to_string(i) + "]";
            const bool unlocked = Active(entry + "/root1");
            // Exactly one of the two parts may be active; an entry showing both or neither fails
            // here, which the returned flag alone could not tell.
            EXPECT_NE(unlocked, Active(entry + "/root2")) << entry;
            open.push_back(unlocked);
        }
        return open;
    }
    void ChallengeFirst() { Tap("ChallengePanel/ChallengePrefab/challenge_Btn"); }
};

TEST_F(BossChallengeTest, ANewGameShowsTenBossesWithOnlyTheFirstOpen) {
    OpenChallenges();
    const auto& shown = Profile().ChallengeList();
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(EntryNames(), Names(shown));
    EXPECT_EQ(TextOf("ChallengePanel/ChallengePrefab[3]/hp_Txt"), "生命值:" + std::to_string(shown[3]->enemy.hp));
    EXPECT_THAT(EntriesOpen(), ElementsAre(true, false, false, false, false, false, false, false, false, false));
    EXPECT_FALSE(Active("ChallengePanel/ChallengePrefab[1]/challenge_Btn"));
    EXPECT_FALSE(Active("ChallengePanel/finish_Txt"));
}

TEST_F(BossChallengeTest, FifteenBossesOnShowListTheFirstTen) {
    SetLadder(Bosses(0, 15), {});
    OpenChallenges();
    // Names are compared, not records, so freshly made bosses 0 to 9 can stand for the expected
    // entries; bosses 10 to 14 stay in the list without an entry.
    EXPECT_EQ(EntryNames(), Names(Bosses(0, 10)));
}

TEST_F(BossChallengeTest, AnEmptyLadderShowsOnlyTheFinishText) {
    SetLadder({}, {});
    OpenChallenges();
    EXPECT_EQ(Count("ChallengePanel/content/ChallengePrefab"), 0u);
    EXPECT_TRUE(Active("ChallengePanel/finish_Txt"));
}

TEST_F(BossChallengeTest, AttackOneBelowTheHitPointsFailsAndEqualAttackWins) {
    // Attack 500 against 501 hit points misses by one. Both failures must leave the three bosses,
    // their entries and the gold as they were.
    SetAttack(500);
    SetLadder(Bosses(0, 3, 501), {});
    OpenChallenges();
    ChallengeFirst();
    EXPECT_THAT(Messages(), ElementsAre("挑战失败"));
    EXPECT_EQ(Profile().ChallengeList().size(), 3u);
    EXPECT_EQ(Count("ChallengePanel/content/ChallengePrefab"), 3u);
    EXPECT_EQ(Profile().Gold(), 0);
    ChallengeFirst();
    // Each reading of `Messages()` is expected to hold just the lines of the latest challenge, so
    // the second failure shows one line and not two.
    EXPECT_THAT(Messages(), ElementsAre("挑战失败")) << "a failed challenge may be repeated at once";
    // The hit points are lowered on the shared record while the panel stays open, so the next
    // challenge must read the record itself; 500 against 500 now wins.
    Profile().ChallengeList().front()->enemy.hp = 500;
    ChallengeFirst();
    EXPECT_THAT(Messages(), ElementsAre("挑战成功", "金币+1000", "钻石+50"));
    EXPECT_EQ(Profile().ChallengeList().size(), 2u);
}

TEST_F(BossChallengeTest, AWinMovesTheNextReserveBossOntoTheEndAndOpensTheNewFirst) {
    SetAttack(500);
    const std::vector<Boss> shown = Bosses(0, 10);
    const std::vector<Boss> reserve = Bosses(10, 2);
    // Both vectors are passed as copies, so `shown` and `reserve` keep the original order for the
    // checks after the ladder has changed.
    SetLadder(shown, reserve);
    OpenChallenges();
    ChallengeFirst();
    EXPECT_THAT(Messages(), ElementsAre("挑战成功", "金币+1000", "钻石+50"));
    EXPECT_EQ(Profile().Gold(), 1000);
    EXPECT_EQ(Profile().Diamond(), 50);
    EXPECT_EQ(TextOf("UpPanel/gold_Txt"), "金币:1000");

    // After the win the list must hold bosses 1 to 10 and the reserve only boss 11. The old first
    // is gone, the rest move up and the reserve's front joins the end.
    std::vector<Boss> expected(shown.begin() + 1, shown.end());
    expected.push_back(reserve[0]);
    EXPECT_THAT(Profile().ChallengeList(), ElementsAreArray(expected)) << "the very records move";
    EXPECT_THAT(Info().all_challenge_List, ElementsAre(reserve[1]));
    // Unlocking goes to the boss that has become first; the one that came from the reserve arrives
    // at the end still locked.
    EXPECT_TRUE(shown[1]->isunlock);
    EXPECT_FALSE(reserve[0]->isunlock);
    EXPECT_EQ(EntryNames(), Names(expected));
    EXPECT_THAT(EntriesOpen(), ElementsAre(true, false, false, false, false, false, false, false, false, false));
    EXPECT_EQ(UIManager::Instance()->CurrentPanel(), &UIManager::Instance()->GetPanel(PanelType::Challenge));
    EXPECT_TRUE(Active("ChallengePanel"));

    // The panel is not reopened, so this tap lands on the first entry as the win left it. The
    // ladder then holds bosses 2 to 11 and the reserve is used up.
    ChallengeFirst();
    expected.erase(expected.begin());
    expected.push_back(reserve[1]);
    EXPECT_EQ(EntryNames(), Names(expected)) << "bosses fall strictly in table order";
    EXPECT_THAT(Info().all_challenge_List, IsEmpty());
}

TEST_F(BossChallengeTest, AWinWithAnEmptyReserveShrinksTheListAndOpensTheNewFirst) {
    SetAttack(500);
    const std::vector<Boss> shown = Bosses(0, 3);
    SetLadder(shown, {});
    OpenChallenges();
    ChallengeFirst();
    // With nothing to move in, three bosses become two, and the remaining records are the original
    // ones in their order.
    EXPECT_THAT(Profile().ChallengeList(), ElementsAre(shown[1], shown[2]));
    EXPECT_EQ(EntryNames(), Names({shown[1], shown[2]}));
    EXPECT_THAT(EntriesOpen(), ElementsAre(true, false));
    EXPECT_FALSE(Active("ChallengePanel/finish_Txt"));
}

TEST_F(BossChallengeTest, BeatingTheLastBossLeavesOnlyTheFinishText) {
    SetAttack(500);
    SetLadder(Bosses(0, 1), {});
    OpenChallenges();
    ChallengeFirst();
    EXPECT_THAT(Profile().ChallengeList(), IsEmpty());
    // The list, the entries and the finish text are checked separately, because removing the
    // record alone would leave a dead entry on the panel.
    EXPECT_EQ(Count("ChallengePanel/content/ChallengePrefab"), 0u);
    EXPECT_TRUE(Active("ChallengePanel/finish_Txt"));
    EXPECT_THAT(Messages(), ElementsAre("挑战成功", "金币+1000", "钻石+50"));
}

TEST_F(BossChallengeTest, ABossPayingNoGoldAnnouncesOnlyTheWinAndItsDiamonds) {
    SetAttack(500);
    std::vector<Boss> shown = Bosses(0, 2);
    // A reward of 0 must produce no line at all, not a line with +0, while the diamonds are still
    // announced and credited.
    shown[0]->gold = 0;
    shown[0]->dimoand = 500;
    SetLadder(shown, {});
    OpenChallenges();
    ChallengeFirst();
    EXPECT_THAT(Messages(), ElementsAre("挑战成功", "钻石+500"));
    EXPECT_EQ(Profile().Gold(), 0);
    EXPECT_EQ(Profile().Diamond(), 500);
}

TEST_F(BossChallengeTest, EntriesOfRecordsNotShownAreLeftAloneByRefreshAndDestroy) {
    SetLadder(Bosses(0, 2), {});
    OpenChallenges();
    // The cast to a reference throws `std::bad_cast` if the panel has another type, so the test
    // stops there instead of going on with a null pointer.
    auto& panel = dynamic_cast<ChallengePanel&>(UIManager::Instance()->GetPanel(PanelType::Challenge));
    const Boss stranger = Bosses(1, 1).front();  // equal in content to the second entry's record
    // Unlocking the stranger makes a wrong match visible: by content, the refresh would open the
    // second entry and the removal would take it away. The expected result is still two entries,
    // the first open and the second locked.
    stranger->isunlock = true;
    panel.RefreshPrefab(stranger);
    panel.DestroyPrefab(stranger);
    EXPECT_EQ(EntryNames(), Names(Profile().ChallengeList())) << "a record equal in content is not the record";
    EXPECT_THAT(EntriesOpen(), ElementsAre(true, false));
}

}  // namespace
