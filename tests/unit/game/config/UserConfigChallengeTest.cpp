/*
 * Plays the challenge ladder from the first win to the last, then checks the date a sign-in stores
 * and the reward it pays, with no UIManager present. The ladder lives in two lists: a win drops
 * the front of challenge_List, moves the next entry over from all_challenge_List while there is
 * one, and unlocks the new front.
 */
#include "game/config/UserConfig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ProfileTest.h"
#include "engine/DateTime.h"
#include "game/manager/UIManager.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The profile alone, with no scene: the ladder and the sign-in still keep the player's state
// right; there is simply no panel or bar to follow them.
using ProfileRewards = ProfileTest;

TEST_F(ProfileRewards, WinsMoveTheLadderInTableOrderUntilItIsEmpty) {
    ASSERT_EQ(UIManager::Instance(), nullptr);
    UserConfig& profile = UserConfig::Instance();
    UserInfo& info = profile.GetUserInfo();
    const std::vector<std::shared_ptr<ChallengeConfig>> table = JsonManager::Instance().ChallengeConfigs();
    ASSERT_EQ(table.size(), 12u);

    profile.ChallengeSuccess(info.challenge_List.front());
    // Of the 12 rows, a new game shows rows 0 to 9 and holds back 10 and 11. After one win rows 1
    // to 10 are showing and row 11 still waits.
    std::vector<std::shared_ptr<ChallengeConfig>> expected(table.begin() + 1, table.begin() + 11);
    EXPECT_THAT(info.challenge_List, ElementsAreArray(expected));
    EXPECT_THAT(info.all_challenge_List, ElementsAre(table[11]));
    EXPECT_TRUE(table[1]->isunlock);
    EXPECT_EQ(profile.Gold(), table[0]->gold);
    EXPECT_EQ(profile.Diamond(), table[0]->dimoand);

    // Starts at 1 because row 0 was beaten above.
    for (size_t won = 1; won < table.size(); ++won) {
        ASSERT_EQ(info.challenge_List.front(), table[won]) << "bosses fall strictly in table order";
        profile.ChallengeSuccess(info.challenge_List.front());
        if (!info.challenge_List.empty()) {
            EXPECT_TRUE(info.challenge_List.front()->isunlock);
        }
        // The second entry must still be locked; with one challenge left there is no second entry
        // to look at.
        if (info.challenge_List.size() > 1) {
            EXPECT_FALSE(info.challenge_List[1]->isunlock);
        }
    }
    EXPECT_THAT(info.challenge_List, IsEmpty());
    EXPECT_THAT(info.all_challenge_List, IsEmpty());
}

TEST_F(ProfileRewards, ASignInStoresTheNetworkDaysShortDate) {
    LocalHttpServer server;
    // The answer is set up before the first Instance() call, because starting a profile also reads
    // the network date.
    ServeDate(server, "Tue, 22 Dec 2026 11:30:00 GMT");
    UserConfig::Instance().Signin();
    EXPECT_EQ(UserConfig::Instance().SigninTime(),
              engine::DateTime::ParseHttpDate("Tue, 22 Dec 2026 11:30:00 GMT")->ToShortDateString());
}

TEST_F(ProfileRewards, ASignInPaysByTheLevelReadBeforeItsOwnExperience) {
    UserConfig& profile = UserConfig::Instance();
    RoleConfig& role = *profile.Role();
    role.grade = 10;
    role.nowep = 0;
    role.ep = 1;  // the sign-in's experience lifts the character several levels
    profile.Signin();
    EXPECT_GT(role.grade, 10);
    // At level 10 the diamonds run from 10 × 10 to 10 × 19 and the gold from 10 × 20 to 10 × 49. A
    // reward worked out from the raised level could miss these multiples of ten or overshoot the
    // bounds.
    EXPECT_EQ(profile.Diamond() % 10, 0);
    EXPECT_GE(profile.Diamond(), 100);
    EXPECT_LE(profile.Diamond(), 190);
    EXPECT_EQ(profile.Gold() % 10, 0);
    EXPECT_GE(profile.Gold(), 200);
    EXPECT_LE(profile.Gold(), 490);
}

}  // namespace
