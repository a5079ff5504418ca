/*
 * Covers two parts of the profile: changes to gold, diamonds and experience, and the total attack
 * figure. In the first part a change goes through the profile, the new balance shows on the
 * currency bar, and an announcement, if there is one, goes to the message pool, where the tests
 * collect its text. The attack tests need no scene; they set base values on the role, sect and
 * items and check the sum, the percentage and the upper bound.
 */
#include <gtest/gtest.h>

#include <climits>

#include <memory>
#include <string>
#include <vector>

#include "ProfileTest.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/manager/PoolManager.h"
#include "game/panel/panel1/UpPanel.h"
#include "game/prefab/MsgPrefab.h"

namespace {

// A new game with the floating messages and the currency bar in a scene that never ticks.
class Currency : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        engine::GameObject& poolObject = scene.root().CreateChild("PoolManager");
        pool = &poolObject.AddComponent<PoolManager>();
        pool->msg_Prefab = [] {
            auto message = std::make_unique<engine::GameObject>("MsgPrefab");
            auto& label = message->AddComponent<engine::Text>();
            // The pointer stays good after the return, because moving the unique_ptr does not move
            // the object that holds the label.
            message->AddComponent<MsgPrefab>().msg_Txt = &label;
            return message;
        };
        engine::GameObject& barObject = scene.root().CreateChild("UpPanel");
        bar = &barObject.AddComponent<UpPanel>();
        // The bar's text fields are wired by hand here; the tests read the displayed balance back
        // from them.
        bar->gold_Txt = &barObject.CreateChild("gold_Txt").AddComponent<engine::Text>();
        bar->diamond_Txt = &barObject.CreateChild("diamond_Txt").AddComponent<engine::Text>();
        profile = &UserConfig::Instance();
    }

    std::vector<std::string> Messages() { return pool->TakeSentTexts(); }

    engine::Scene scene;
    PoolManager* pool = nullptr;
    UpPanel* bar = nullptr;
    UserConfig* profile = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(Currency, GoldRewardsAreAnnouncedOnlyWhenPositive) {
    // Set directly, so that the starting balance sends no message of its own.
    profile->GetUserInfo().gold = 250;
    const struct {
        int32_t amount;
        int64_t gold;
        Strings messages;
    } cases[] = {{0, 250, {}}, {-5, 245, {}}, {7, 252, {"金币+7"}}};
    // The cases build on each other, 250 to 250 to 245 to 252, so their order matters.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        profile->Gold_UpdateMsg(c.amount);
        EXPECT_EQ(profile->Gold(), c.gold);
        EXPECT_EQ(bar->gold_Txt->text, "金币:" + std::to_string(c.gold));
        EXPECT_EQ(Messages(), c.messages);
    }
}

TEST_F(Currency, PricesAndTheIdleTickChangeGoldSilently) {
    profile->GetUserInfo().gold = 250;
    profile->GoldUpdate(-100);
    EXPECT_EQ(profile->Gold(), 150);
    EXPECT_EQ(bar->gold_Txt->text, "金币:150");
    // Thirty calls take the gold from 150 to 180, one piece per call.
    for (int tick = 0; tick < 30; ++tick) profile->Gold_Update();
    EXPECT_EQ(profile->Gold(), 180);
    EXPECT_EQ(bar->gold_Txt->text, "金币:180");
    // The amount does not fit in 32 bits, so both the parameter and the balance have to be 64-bit:
    // 180 + 5,000,000,000.
    profile->GoldUpdate(int64_t{5'000'000'000});
    EXPECT_EQ(profile->Gold(), 5'000'000'180);
    EXPECT_EQ(Messages(), Strings{});
}

TEST_F(Currency, DiamondGainsAreAnnouncedAndPricesAreNot) {
    // A new game has no diamonds, so this price takes the balance to -100. The update itself does
    // not refuse it; checking that the player can pay is up to the caller.
    profile->Diamond_Update(-100);
    EXPECT_EQ(profile->Diamond(), -100);
    EXPECT_EQ(bar->diamond_Txt->text, "钻石:-100");
    EXPECT_EQ(Messages(), Strings{});
    profile->Diamond_Update(300);
    EXPECT_EQ(profile->Diamond(), 200);
    EXPECT_EQ(bar->diamond_Txt->text, "钻石:200");
    EXPECT_EQ(Messages(), Strings{"钻石+300"});
}

TEST_F(Currency, ExperienceIsAnnouncedWhateverItsSignOnlyByTheMessageForm) {
    const int64_t before = profile->Role()->nowep;
    profile->Role_AddEp(30);
    EXPECT_EQ(Messages(), Strings{});
    profile->Role_AddEpMsg(0);
    profile->Role_AddEpMsg(-3);
    // The plus sign is fixed text in front of the number, which is why a loss of 3 reads "+-3".
    EXPECT_EQ(Messages(), (Strings{"经验+0", "经验+-3"}));
    // 30 + 0 - 3 = 27. The total has to stay short of the next level for this plain sum to hold.
    EXPECT_EQ(profile->Role()->nowep, before + 27);
}

TEST_F(Currency, TheSpiritInUseGainsTooEvenWhenTheCharacterIsAtItsCap) {
    auto spirit = std::make_shared<SpiritConfig>();
    spirit->grade = 1;
    spirit->maxgrade = 50;
    // The 40 points given below stay under this threshold, so the spirit gains no level and nowep
    // reads exactly 40.
    spirit->ep = 100;
    spirit->isequip = true;
    profile->SpiritList().push_back(spirit);
    profile->GetUserInfo().spiritconfig = spirit;
    RoleConfig& role = *profile->Role();
    // Puts the character at its highest level, where further experience must leave nowep as it
    // was.
    role.grade = role.maxgrade;
    const int64_t roleExperience = role.nowep;

    profile->Role_AddEp(40);
    EXPECT_EQ(role.nowep, roleExperience);
    EXPECT_EQ(spirit->nowep, 40);
}

TEST_F(Currency, WithoutAScreenTheBalancesStillChange) {
    // From here on pool and bar point to destroyed objects, so this test must not call Messages()
    // or read the bar.
    engine::Destroy(pool->gameObject());
    engine::Destroy(bar->gameObject());
    ASSERT_EQ(PoolManager::Instance(), nullptr);
    ASSERT_EQ(UpPanel::Instance(), nullptr);
    profile->Gold_UpdateMsg(10);
    profile->Diamond_Update(20);
    profile->Role_AddEpMsg(1);
    EXPECT_EQ(profile->Gold(), 10);
    EXPECT_EQ(profile->Diamond(), 20);
}

using TotalAttack = ProfileTest;

TEST_F(TotalAttack, NothingEquippedIsTheCharacterRaisedBySectPercentInSinglePrecision) {
    UserConfig& profile = UserConfig::Instance();
    RoleConfig& role = *profile.Role();
    role.baseaggressivity = 1'572'869;
    profile.GetSectConfig()->grade = 1;
    // The sect raises the attack by grade × temp percent, here 1 × 10, which makes the factor 1.1.
    profile.GetSectConfig()->temp = 10;
    // Confirms that the character's own attack is still the bare base value, so the sect factor
    // alone shapes the result.
    ASSERT_EQ(role.GetAggressivity(), 1'572'869);
    // 1.1f × 1572869 in single precision is 1730156.0; the exact product 1730155.9 would
    // truncate to 1730155.
    EXPECT_EQ(profile.Aggressivity(), 1'730'156);
}

TEST_F(TotalAttack, ASectFactorTakingTheAttackBeyondThirtyTwoBitsHoldsAtTheBound) {
    UserConfig& profile = UserConfig::Instance();
    // Raised by 10 percent this is 2,200,000,000, above the 32-bit limit of 2,147,483,647. The
    // result must stop at that limit and not wrap to a negative number.
    profile.Role()->baseaggressivity = 2'000'000'000;
    profile.GetSectConfig()->grade = 1;
    profile.GetSectConfig()->temp = 10;
    EXPECT_EQ(profile.Aggressivity(), INT32_MAX);
}

TEST_F(TotalAttack, AddsEveryItemInUseBeforeTheSectFactor) {
    UserConfig& profile = UserConfig::Instance();
    UserInfo& info = profile.GetUserInfo();
    info.equipmentconfig = std::make_shared<EquipmentConfig>();
    info.equipmentconfig->baseaggressivity = 300;
    // At level 1 an item counts with its base attack unchanged, which keeps the sum below easy to
    // follow.
    info.equipmentconfig->grade = 1;
    info.skillconfig = std::make_shared<SkillConfig>();
    info.skillconfig->baseaggressivity = 200;
    info.skillconfig->skilled = 1;
    info.magicconfig = profile.MagicList()[0];  // 100 at level 1
    info.spiritconfig = std::make_shared<SpiritConfig>();
    info.spiritconfig->baseaggressivity = 150;
    info.spiritconfig->grade = 1;
    ASSERT_EQ(profile.Role()->GetAggressivity(), 100);
    profile.GetSectConfig()->grade = 2;
    profile.GetSectConfig()->temp = 10;
    // (300 + 200 + 100 + 150 + 100) × 1.2
    EXPECT_EQ(profile.Aggressivity(), 1020);
}

}  // namespace
