/*
 * Drives the panel behind the other_Btn button through taps and reads back its labels, its
 * messages and the profile. The tests cover when the attack and advert labels change, the range
 * and the refusals of the offline reward, the daily sign-in against a date server, and the advert
 * button with no adverts left. State is written straight into the game's records before a tap, and
 * the amounts paid are read from those records afterwards. A sign-in test that needs a real date
 * must point the date_server_url setting at its local server before the tap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <future>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/DateTime.h"
#include "engine/Settings.h"
#include "engine/Random.h"
#include "game/panel/panel1/OtherPanel.h"
#include "support/LocalHttpServer.h"
#include "unit/scene/ServicesGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OtherPanelTest : public ServicesGame {
protected:
    void ShowOther() { Tap("DownPanel/other_Btn"); }

    // What one claim of the offline reward paid, as the messages announced it.
    struct Paid {
        int64_t diamonds;
        int64_t gold;
        int64_t experience;
    };
    // Claims once and returns what the claim added. The experience starts at 0 and the cost of the
    // next level is set far above the reward, so no level-up can take a part of it and nowep is
    // then the whole payment. Diamonds and gold pile up over the claims, so they are measured as
    // differences.
    Paid ClaimOffline() {
        const int64_t diamonds = Profile().Diamond();
        const int64_t gold = Profile().Gold();
        Role().nowep = 0;
        Role().ep = 1'000'000'000;
        Tap("OtherPanel/offline_Btn");
        return {Profile().Diamond() - diamonds, Profile().Gold() - gold, Role().nowep};
    }
};

TEST_F(OtherPanelTest, ShowingRedrawsTheAttackAndTheAdvertCountFollowsEachReward) {
    SetAttack(321);
    ShowOther();
    EXPECT_EQ(TextOf("OtherPanel/damage_Txt"), "伤害:321");
    EXPECT_EQ(TextOf("OtherPanel/ad_amount_Txt"), "次数:5");
    // The attack label is written when the panel is shown, so a change behind the open panel stays
    // unseen until the panel has been left and opened again. The advert label needs no new
    // showing: it drops from 5 to 4 right after AD_Finish.
    SetAttack(654);
    EXPECT_EQ(TextOf("OtherPanel/damage_Txt"), "伤害:321") << "no redraw until shown again";
    Tap("DownPanel/map_Btn");
    ShowOther();
    EXPECT_EQ(TextOf("OtherPanel/damage_Txt"), "伤害:654");
    Profile().AD_Finish();
    EXPECT_EQ(TextOf("OtherPanel/ad_amount_Txt"), "次数:4");
}

// For each number of offline minutes, over many claims from a level-7 character: the smallest and
// largest diamonds, gold and experience paid, which the formula bounds exactly.
TEST_F(OtherPanelTest, TheOfflineRewardPaysByTheMinutesCappedAtOneDay) {
    // The bounds hold for each amount on its own; no single claim has to reach all three together.
    struct Case {
        int64_t minutes;
        Paid least;
        Paid most;
    };
    constexpr int32_t kGrade = 7;
    // Gold is 13 a minute plus the grade times 20 to 39, and experience 13 a minute plus the grade
    // times 40 to 49. Diamonds are 5 to 9 times the full 20 minutes, plus 1 to 4. So 40 minutes
    // give at least 520 + 7·20 = 660 gold and at most 9·2 + 4 = 22 diamonds, while 11 minutes hold
    // no full twenty and give 1 to 4.
    const Case cases[] = {
        {11, {1, 143 + kGrade * 20, 143 + kGrade * 40}, {4, 143 + kGrade * 39, 143 + kGrade * 49}},
        {40, {5 * 2 + 1, 520 + kGrade * 20, 520 + kGrade * 40}, {9 * 2 + 4, 520 + kGrade * 39, 520 + kGrade * 49}},
        {1440, {361, 18720 + kGrade * 20, 18720 + kGrade * 40}, {652, 18720 + kGrade * 39, 18720 + kGrade * 49}},
        {3000, {361, 18720 + kGrade * 20, 18720 + kGrade * 40}, {652, 18720 + kGrade * 39, 18720 + kGrade * 49}},
    };
    // The checks below want the exact ends of each range to turn up within 400 claims; the fixed
    // seed repeats the same draws on each run.
    engine::Random::Seed(3);
    ShowOther();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        Paid least{INT64_MAX, INT64_MAX, INT64_MAX};
        Paid most{INT64_MIN, INT64_MIN, INT64_MIN};
        for (int claim = 0; claim < 400; ++claim) {
            Role().grade = kGrade;
            // A paid claim sets the minutes to 0, so they are filled again before the next one.
            Info().offline_minutes = c.minutes;
            const Paid paid = ClaimOffline();
            ASSERT_EQ(Info().offline_minutes, 0);
            ASSERT_THAT(Messages(),
                        ElementsAre("钻石+" + std::to_string(paid.diamonds), "金币+" + std::to_string(paid.gold),
                                    "经验+" + std::to_string(paid.experience)));
            least = {std::min(least.diamonds, paid.diamonds), std::min(least.gold, paid.gold),
                     std::min(least.experience, paid.experience)};
            most = {std::max(most.diamonds, paid.diamonds), std::max(most.gold, paid.gold),
                    std::max(most.experience, paid.experience)};
        }
        EXPECT_EQ(least.diamonds, c.least.diamonds);
        EXPECT_EQ(most.diamonds, c.most.diamonds);
        EXPECT_EQ(least.gold, c.least.gold);
        EXPECT_EQ(most.gold, c.most.gold);
        EXPECT_EQ(least.experience, c.least.experience);
        EXPECT_EQ(most.experience, c.most.experience);
    }
}

TEST_F(OtherPanelTest, TooFewMinutesAndASecondClaimPayNothingWithTheirOwnTexts) {
    struct Case {
        int64_t minutes;
        std::string message;
    };
    // Payment starts at 11 minutes, so 10 is still too short. Zero has a text of its own, and a
    // negative count is not taken as zero but gets the text for too short a time.
    const Case cases[] = {
        {0, OtherPanel::OFFLINE_NONE_MSG},
        {10, OtherPanel::OFFLINE_SHORT_MSG},
        {1, OtherPanel::OFFLINE_SHORT_MSG},
        {-30, OtherPanel::OFFLINE_SHORT_MSG},
    };
    ShowOther();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        Info().offline_minutes = c.minutes;
        const Paid paid = ClaimOffline();
        EXPECT_THAT(Messages(), ElementsAre(c.message));
        EXPECT_EQ(paid.diamonds, 0);
        EXPECT_EQ(paid.gold, 0);
        EXPECT_EQ(paid.experience, 0);
        EXPECT_EQ(Info().offline_minutes, c.minutes) << "refused minutes stay";
    }
    // The first claim uses up the minutes and its messages are read away, so the second one meets
    // 0 minutes and only its own text is left to check.
    Info().offline_minutes = 11;
    ClaimOffline();
    Messages();
    const Paid second = ClaimOffline();
    EXPECT_THAT(Messages(), ElementsAre(OtherPanel::OFFLINE_NONE_MSG));
    EXPECT_EQ(second.gold, 0);
}

// The current time as an HTTP date, as a date server sends it.
std::string HttpDateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm gmt{};
    // The server's handler calls this outside the test's thread, so the time goes into a local tm
    // and not into the static one that gmtime shares. A result such as "Wed, 01 Jan 2020 00:00:00
    // GMT" has 29 characters and fits the buffer.
    gmtime_r(&now, &gmt);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &gmt);
    return text;
}

TEST_F(OtherPanelTest, ASecondSignInOnTheSameDeviceDateAsksNoNetwork) {
    LocalHttpServer dateServer;
    dateServer.Get(
        "/", [](const httplib::Request&, httplib::Response& response) { response.set_header("Date", HttpDateNow()); });
    engine::Settings::Set("date_server_url", dateServer.Url());
    ShowOther();
    Role().grade = 10;

    Tap("OtherPanel/signin_Btn");
    const size_t asked = dateServer.Requests().size();
    EXPECT_EQ(asked, 1u) << "the panel's check and the sign-in's own date share one answer";
    EXPECT_EQ(Profile().SigninTime(), engine::DateTime::Now().ToShortDateString());
    const std::vector<std::string> paid = Messages();
    ASSERT_EQ(paid.size(), 2u);
    // Searching backwards from position 0 can match at the front alone, so this tests the prefix
    // and leaves the drawn amount open.
    EXPECT_EQ(paid[0].rfind("钻石+", 0), 0u);
    EXPECT_EQ(paid[1].rfind("经验+", 0), 0u);
    const int64_t diamonds = Profile().Diamond();

    Tap("OtherPanel/signin_Btn");
    EXPECT_THAT(Messages(), ElementsAre(OtherPanel::SIGNIN_ALREADY_MSG));
    EXPECT_EQ(dateServer.Requests().size(), asked) << "the device date alone settles it";
    EXPECT_EQ(Profile().Diamond(), diamonds);
}

TEST_F(OtherPanelTest, AnOldSignInDateAsksTheNetworkAndWithoutItTheZeroDateDecides) {
    ShowOther();
    Role().grade = 10;
    // A stamp that differs from the device's date sends the tap to the network. Without an answer
    // the default date is used: it differs from 2020/1/1, so the tap pays and stamps it. The
    // second tap asks again, gets the same default date and is refused.
    Info().signin_time = "2020/1/1";
    Tap("OtherPanel/signin_Btn");
    EXPECT_EQ(Messages().size(), 2u) << "a new day: paid";
    EXPECT_EQ(Profile().SigninTime(), engine::DateTime().ToShortDateString()) << "no network: the zero date";
    Tap("OtherPanel/signin_Btn");
    EXPECT_THAT(Messages(), ElementsAre(OtherPanel::SIGNIN_ALREADY_MSG)) << "the network's zero date matches";
}

TEST_F(OtherPanelTest, ASignInTapLeavesTheFramesGoingAndItsStepsFollowTheDateInOrder) {
    std::promise<void> release;
    // The handler waits on this future until the test releases it. It is shared because it is
    // copied into the handler, which a plain future does not allow.
    std::shared_future<void> released = release.get_future().share();
    LocalHttpServer dateServer;
    dateServer.Get("/", [released](const httplib::Request&, httplib::Response& response) {
        released.wait();
        response.set_header("Date", HttpDateNow());
    });
    engine::Settings::Set("date_server_url", dateServer.Url());
    ShowOther();
    Role().grade = 10;
    Info().signin_time = "2020/1/1";

    // The button is clicked directly and the frames are run by hand, so the test can look at the
    // game while the request hangs. Once the server has counted the request, one more frame must
    // neither stamp the date nor pay.
    Object("OtherPanel/signin_Btn").GetComponent<engine::Button>()->Click();
    FramesUntil([&] { return dateServer.Requests().size() == 1; });
    scene->Tick(1.0f / 60);
    EXPECT_EQ(Info().signin_time, "2020/1/1") << "the tap came back and frames run while the server has not answered";
    EXPECT_THAT(Messages(), ElementsAre());

    release.set_value();
    // The changed stamp is the sign that the steps have run; by that frame both rewards must have
    // been announced.
    FramesUntil([&] { return Info().signin_time != "2020/1/1"; });
    EXPECT_EQ(Profile().SigninTime(), engine::DateTime::Now().ToShortDateString()) << "stamped with the server's date";
    const std::vector<std::string> paid = Messages();
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0].rfind("钻石+", 0), 0u) << "the diamonds first, then the experience, as ever";
    EXPECT_EQ(paid[1].rfind("经验+", 0), 0u);
}

TEST_F(OtherPanelTest, TheAdvertButtonDoesNothingWithNoAdvertsLeft) {
    ShowOther();
    Info().ad_amount = 0;
    // Waits for this text before copying the debug line, since a line that came in after the tap
    // would make the comparison below fail.
    FramesUntil([this] { return TextOf("OtherPanel/debug_Txt").find("上报失败成功") != std::string::npos; });
    const std::string debugLine = TextOf("OtherPanel/debug_Txt");
    Tap("OtherPanel/ad_Btn");
    Play(0.5f);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(TextOf("OtherPanel/debug_Txt"), debugLine);
    EXPECT_FALSE(Active("StandInVideoScreen"));
    EXPECT_EQ(Profile().Diamond(), 0);
}

}  // namespace
