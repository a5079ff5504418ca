/*
 * Puts the player in an exact state of wealth or want, opens a screen by its taps, and checks that
 * a button looks muted exactly when its action cannot be paid for. The tests share one pattern:
 * strip the player, grant what the case needs, open the screen, run a frame, then read the
 * button's colour or the text beside it. The look is worked out during a frame, so a tick has to
 * come between a change and its check. Muting is only a look: a muted button can still be tapped
 * and answers with its refusal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/InputField.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/rules/Means.h"
#include "game/tool/ConstValue.h"
#include "scene/Theme.h"
#include "unit/scene/CombatGame.h"

namespace {

// The muted buttons and the holdings beside them, in the booted game.
class AffordTest : public CombatGame {
protected:
    void SetUp() override {
        CombatGame::SetUp();
        // A weapon, a technique and a spirit, for their details to show.
        StartWithFirstItems();
    }

    // Nothing to pay with: no gold, diamonds, cultivation, pills, stones, spare copies or refinings
    // left, the sect open.
    void Broke() {
        HoldNothing();
        Role().grade = 10;
    }

    // Adds one pill, looked up by name in the pill table; call it again to hold more.
    static void GivePill(const std::string& name) {
        UserConfig::Instance().Dan_Buy(TableNamed(JsonManager::Instance().DanConfigs(), name), 1);
    }
    static void GiveStone(const std::string& name) {
        UserConfig::Instance().Prop_Buy(TableNamed(JsonManager::Instance().PropConfigs(), name), 1);
    }

    // Opens a screen by its taps and lets the frame after them look.
    void Open(const std::vector<std::string>& taps) {
        // Taps go in order, each on a button the one before brought up. The tick lets the new
        // screen settle its looks, and the messages are read and dropped so that a test sees only
        // those of its own later taps.
        for (const std::string& tap : taps) Tap(tap);
        scene->Tick(0.01f);
        Messages();
    }

    // Tells muting by the fill colour alone, compared exactly with the theme's muted look.
    bool Muted(const std::string& button) {
        return Object(button).GetComponent<engine::Image>()->color == Theme::kMutedLook.fill;
    }
};

// Ways to each screen, starting from the bottom bar so that they work from whichever screen the
// case before left open. They live as long as the program, which the references in MuteCase need.
const std::vector<std::string> kRole = {"DownPanel/role_Btn"};
const std::vector<std::string> kSect = {"DownPanel/sect_Btn"};
const std::vector<std::string> kCave = {"DownPanel/sect_Btn", "SectPanel/cave_Btn"};
const std::vector<std::string> kArtefacts = {"DownPanel/sect_Btn", "SectPanel/magic_Btn"};
const std::vector<std::string> kRefining = {"DownPanel/sect_Btn", "SectPanel/refinedan_Btn"};
const std::vector<std::string> kSectShop = {"DownPanel/sect_Btn", "SectPanel/shop_Btn"};
const std::vector<std::string> kShop = {"DownPanel/shop_Btn"};
// Index 0 is the first card in the list, which exists because the setup gives the player a first
// weapon, technique and spirit.
const std::vector<std::string> kWeapon = {"DownPanel/bag_Btn", "BagPanel/equipment_Btn",
                                          "EquipmentPanel/EquipmentPrefab[0]/t_Btn"};
const std::vector<std::string> kTechnique = {"DownPanel/bag_Btn", "BagPanel/skill_Btn",
                                             "SkillPanel/SkillPrefab[0]/t_Btn"};
const std::vector<std::string> kSpirit = {"DownPanel/spirit_Btn", "SpiritPanel/SpiritPrefab[0]/t_Btn"};

// `set` receives the stripped player and grants only what the case is about; `open` refers to one
// of the lists above and does not copy it.
struct MuteCase {
    const char* state;
    const std::vector<std::string>& open;
    const char* button;
    std::function<void(UserInfo&, RoleConfig&)> set;
    bool muted;
};

TEST_F(AffordTest, AButtonIsMutedExactlyWhileThePlayerCannotPayForItsAction) {
    // Grants nothing, so the case shows the button as the stripped player finds it.
    const auto none = [](UserInfo&, RoleConfig&) {};
    // Most actions come as a pair, without the means and with just enough. Where an action has two
    // costs, each one alone must leave the button muted: a breakthrough needs both its pill and
    // the cultivation, and a refining needs gold and a refining left for the day. Amounts are read
    // from the tables and not written out, so they follow a change of prices.
    const MuteCase cases[] = {
        {"a passive level without the gold", kRole, "RolePanel/passive_up_Btn", none, true},
        {"a passive level paid", kRole, "RolePanel/passive_up_Btn",
         [](UserInfo& info, RoleConfig& role) { info.gold = role.passivegold; }, false},
        {"a breakthrough without its pill", kRole, "RolePanel/state_Btn",
         [](UserInfo&, RoleConfig& role) { role.accumulation = role.stateConfig.time; }, true},
        {"a breakthrough without the cultivation", kRole, "RolePanel/state_Btn",
         [](UserInfo&, RoleConfig&) { GivePill(ConstValue::ZHUJI_DAN); }, true},
        {"a breakthrough paid", kRole, "RolePanel/state_Btn",
         [](UserInfo&, RoleConfig& role) {
             // Both costs are met here, after the two cases above have each left one out.
             role.accumulation = role.stateConfig.time;
             GivePill(ConstValue::ZHUJI_DAN);
         },
         false},
        {"the experience pills without one", kRole, "RolePanel/ep_Btn", none, true},
        {"an experience pill", kRole, "RolePanel/ep_Btn",
         [](UserInfo&, RoleConfig&) { GivePill(ConstValue::ZHENYUAN_DAN); }, false},
        {"an experience pill at the level cap", kRole, "RolePanel/ep_Btn",
         [](UserInfo&, RoleConfig& role) {
             // The pill is held, so the level cap is the only thing left that can mute the button.
             GivePill(ConstValue::ZHENYUAN_DAN);
             role.grade = role.maxgrade;
         },
         true},
        {"the soul without its liquid", kRole, "RolePanel/soul_up_Btn", none, true},
        {"a soul liquid", kRole, "RolePanel/soul_up_Btn",
         [](UserInfo&, RoleConfig&) { GivePill(ConstValue::SHENHUN_DAN); }, false},
        {"a marrow pill", kRole, "RolePanel/con_up_Btn",
         [](UserInfo&, RoleConfig&) { GivePill(ConstValue::XIUSUI_DAN); }, false},
        {"the cultivation pills without one", kRole, "RolePanel/cul_up_Btn", none, true},
        {"the sect's level without the gold", kSect, "SectPanel/up_Btn", none, true},
        {"the sect's level paid", kSect, "SectPanel/up_Btn",
         [](UserInfo& info, RoleConfig&) { info.gold = info.sectconfig->gold; }, false},
        {"the cave's level without the gold", kCave, "CavePanel/open_Btn", none, true},
        {"the cave's level paid", kCave, "CavePanel/open_Btn",
         [](UserInfo& info, RoleConfig&) { info.gold = info.sectconfig->cave->gold; }, false},
        {"an artefact's level without the gold", kArtefacts, "MagicPanel/up_Btn", none, true},
        {"an artefact's level paid", kArtefacts, "MagicPanel/up_Btn",
         [](UserInfo& info, RoleConfig&) { info.gold = info.magic_List.front()->gold; }, false},
        {"an artefact card's level without the gold", kArtefacts, "MagicPanel/MagicPrefab[0]/up_Btn", none, true},
        {"an artefact card's level paid", kArtefacts, "MagicPanel/MagicPrefab[0]/up_Btn",
         [](UserInfo& info, RoleConfig&) { info.gold = info.magic_List.front()->gold; }, false},
        {"a re-roll without its stone", kArtefacts, "MagicPanel/wash_Btn", none, true},
        {"a re-roll stone", kArtefacts, "MagicPanel/wash_Btn",
         [](UserInfo&, RoleConfig&) { GiveStone(ConstValue::WASHSTONE_PROP); }, false},
        {"a refining with the gold and none left today", kRefining, "RefineDanPanel/RefineDanPrefab[0]/refine_Btn",
         [](UserInfo& info, RoleConfig&) { info.gold = JsonManager::Instance().DanConfigs().front()->gold; }, true},
        {"a refining paid", kRefining, "RefineDanPanel/RefineDanPrefab[0]/refine_Btn",
         [](UserInfo& info, RoleConfig&) {
             // Gold alone is not enough, as the case before shows, since the stripped player has
             // no refining left today.
             info.gold = JsonManager::Instance().DanConfigs().front()->gold;
             info.sectconfig->refineamount = 1;
         },
         false},
        {"a sect shop prop without the gold", kSectShop, "SectShopPanel/SectShopPrefab[0]/buy_Btn", none, true},
        {"a sect shop prop paid", kSectShop, "SectShopPanel/SectShopPrefab[0]/buy_Btn",
         [](UserInfo& info, RoleConfig&) { info.gold = JsonManager::Instance().PropConfigs().front()->gold; }, false},
        {"a draw without the diamonds", kShop, "ShopPanel/ShopPrefab[0]/buy_Btn", none, true},
        {"a draw paid", kShop, "ShopPanel/ShopPrefab[0]/buy_Btn",
         [](UserInfo& info, RoleConfig&) { info.diamond = info.shop_List.front()->diamond; }, false},
        {"a weapon's upgrade without a spare copy", kWeapon, "EquipmentAttributePanel/up_Btn", none, true},
        {"a weapon's upgrade with a spare copy", kWeapon, "EquipmentAttributePanel/up_Btn",
         [](UserInfo& info, RoleConfig&) { info.equipment_list.front()->amount = 2; }, false},
        {"a strengthening without its stone", kWeapon, "EquipmentAttributePanel/strengthen_Btn", none, true},
        {"a strengthening stone", kWeapon, "EquipmentAttributePanel/strengthen_Btn",
         [](UserInfo&, RoleConfig&) { GiveStone(ConstValue::STRENGTHSTONE_PROP); }, false},
        {"a star-raising without its stone", kTechnique, "SkillAttributePanel/upstar_Btn", none, true},
        {"a technique's upgrade with a spare copy", kTechnique, "SkillAttributePanel/up_Btn",
         [](UserInfo& info, RoleConfig&) { info.skill_List.front()->amount = 2; }, false},
        {"a spirit's feeding without its pill", kSpirit, "SpiritAttributePanel/ep_Btn", none, true},
        {"a spirit-gathering pill", kSpirit, "SpiritAttributePanel/ep_Btn",
         [](UserInfo&, RoleConfig&) { GivePill(ConstValue::JULING_DAN); }, false},
        {"a heaven-mending pill", kSpirit, "SpiritAttributePanel/qualification_Btn",
         [](UserInfo&, RoleConfig&) { GivePill(ConstValue::BUTIAN_DAN); }, false},
    };
    // All cases run in one booted game. Stripping the player first keeps the gains of one case out
    // of the next, and the state is set before the screen opens so that the first frame already
    // shows it.
    for (const MuteCase& c : cases) {
        Broke();
        c.set(Info(), Role());
        Open(c.open);
        EXPECT_EQ(Muted(c.button), c.muted) << c.state;
    }
}

TEST_F(AffordTest, AButtonTurnsMutedAndBackAsTheGoldMovesWhileItsPanelShows) {
    Broke();
    Open(kRole);
    ASSERT_TRUE(Muted("RolePanel/passive_up_Btn"));
    // From no gold to exactly the price: having just enough must count as being able to pay.
    Profile().GoldUpdate(Role().passivegold);
    scene->Tick(0.01f);
    EXPECT_FALSE(Muted("RolePanel/passive_up_Btn"));
    EXPECT_EQ(Object("RolePanel/passive_up_Btn").GetComponent<engine::Image>()->color, Theme::kJade);
    // One gold below the price is already too little, so the two steps together pin the limit from
    // both sides.
    Profile().GoldUpdate(-1);
    scene->Tick(0.01f);
    EXPECT_TRUE(Muted("RolePanel/passive_up_Btn"));
}

TEST_F(AffordTest, AMutedButtonStillAnswersWithItsOwnRefusalAndChangesNothing) {
    Broke();
    Open(kRole);
    ASSERT_TRUE(Muted("RolePanel/passive_up_Btn"));
    // Remembered before the tap, to show that the refusal neither raised the level nor took the
    // gold below 0.
    const int32_t level = Role().passivegrade;
    Tap("RolePanel/passive_up_Btn");
    EXPECT_EQ(Messages(), std::vector<std::string>{ConstValue::GOLD_AMOUNT_NOT_ENOUGH_MSG});
    EXPECT_EQ(Role().passivegrade, level);
    EXPECT_EQ(Info().gold, 0);
}

TEST_F(AffordTest, TheSheetShowsThePillsHeldTheNextRealmAndItsChance) {
    Broke();
    GivePill(ConstValue::ZHUJI_DAN);
    GivePill(ConstValue::ZHUJI_DAN);
    // Starts from the first realm of the table; the changes that follow are made to the role's own
    // entry, so the expected name and chance do not hang on the player's earlier progress.
    Role().stateConfig = JsonManager::Instance().StateConfigs().front();
    // A range of 1245 has to be shown as 12.50%, not as the 12.45% that dividing by 100 would
    // give.
    Role().stateConfig.range = 1245;
    Open(kRole);
    EXPECT_EQ(TextOf("RolePanel/state_Txt_row/held_Txt"), "持有2颗");
    EXPECT_EQ(TextOf("RolePanel/soul_Txt_row/held_Txt"), "持有0颗");
    // The realm named is the one whose number is one higher than the present realm's.
    EXPECT_EQ(
        TextOf("RolePanel/state_Txt_row/next_Txt"),
        "→" + DisplayName(static_cast<StateType>(static_cast<int32_t>(Role().stateConfig.type) + 1)) + " 成功率12.50%");
    // At the last realm there is no next one to name and no chance to give, and the text says that
    // the highest realm is reached.
    Role().stateConfig.type = StateType::渡劫巅峰;
    // The realm was written straight into the field; an update by 0 leaves the gold alone, and the
    // tick after it brings the open sheet up to date.
    Profile().GoldUpdate(0);
    scene->Tick(0.01f);
    EXPECT_EQ(TextOf("RolePanel/state_Txt_row/next_Txt"), "已达最高境界");
}

TEST_F(AffordTest, TheAmountDialogsShowWhatIsHeldAndTheMostACountCanBe) {
    Broke();
    GivePill(ConstValue::ZHENYUAN_DAN);
    GivePill(ConstValue::ZHENYUAN_DAN);
    GivePill(ConstValue::ZHENYUAN_DAN);
    Open({"DownPanel/role_Btn", "RolePanel/ep_Btn"});
    EXPECT_EQ(TextOf("RoleEpPanel/held_Txt"), "持有3颗，最多可服用3颗");

    const auto& pill = JsonManager::Instance().DanConfigs().front();
    // Seven times the price and one gold over: the remainder must not count as an eighth pill. The
    // price is widened to 64 bits before multiplying, so the product cannot overflow a 32-bit
    // integer.
    Info().gold = int64_t{pill->gold} * 7 + 1;
    Info().sectconfig->refineamount = 50;
    Open({"DownPanel/sect_Btn", "SectPanel/refinedan_Btn", "RefineDanPanel/RefineDanPrefab[0]/refine_Btn"});
    EXPECT_EQ(TextOf("DanAmountPanel/held_Txt"), "持有金币" + std::to_string(Info().gold) + "，最多可炼制7颗");
    // The most is the smaller of two limits. With 50 refinings left, the gold allowed 7; with 4
    // left, the day's count decides and the dialog must say 4, although the gold has not changed.
    Info().sectconfig->refineamount = 4;
    Profile().GoldUpdate(0);
    scene->Tick(0.01f);
    EXPECT_EQ(TextOf("DanAmountPanel/held_Txt"), "持有金币" + std::to_string(Info().gold) + "，最多可炼制4颗");

    const auto& prop = JsonManager::Instance().PropConfigs().front();
    Info().gold = int64_t{prop->gold} * 2;
    // The sect is set to the prop's own grade, so the gold for two is what limits the purchase.
    Info().sectconfig->grade = prop->grade;
    // The refining dialog is still open and has to be closed before the bottom bar is tapped.
    Open({"DanAmountPanel/back_Btn", "DownPanel/sect_Btn", "SectPanel/shop_Btn",
          "SectShopPanel/SectShopPrefab[0]/buy_Btn"});
    EXPECT_EQ(TextOf("SectShopAmountPanel/held_Txt"), "持有金币" + std::to_string(Info().gold) + "，最多可购买2个");
}

// A dialog, the count typed into it, and whether its confirm button is then muted. The taps are
// held by value here, as the lists are local to the test.
struct TypedCase {
    const char* state;
    std::vector<std::string> open;
    const char* dialog;
    const char* confirm;
    std::function<void(UserInfo&)> set;
    const char* typed;
    bool muted;
};

TEST_F(AffordTest, AnAmountDialogMutesItsConfirmWhileTheCountTypedIsAboveTheMost) {
    const std::vector<std::string> pills = {"DownPanel/role_Btn", "RolePanel/ep_Btn"};
    const std::vector<std::string> refining = {"DownPanel/sect_Btn", "SectPanel/refinedan_Btn",
                                               "RefineDanPanel/RefineDanPrefab[0]/refine_Btn"};
    const std::vector<std::string> shop = {"DownPanel/sect_Btn", "SectPanel/shop_Btn",
                                           "SectShopPanel/SectShopPrefab[0]/buy_Btn"};
    const auto threePills = [](UserInfo&) {
        for (int i = 0; i < 3; ++i) GivePill(ConstValue::ZHENYUAN_DAN);
    };
    const auto sevenRefinings = [](UserInfo& info) {
        info.gold = int64_t{JsonManager::Instance().DanConfigs().front()->gold} * 7 + 1;
        info.sectconfig->refineamount = 50;
    };
    // Gold for seven but only four refinings left: typing 5 is affordable and still too many,
    // which singles out the daily limit.
    const auto fourLeftToday = [](UserInfo& info) {
        info.gold = int64_t{JsonManager::Instance().DanConfigs().front()->gold} * 7;
        info.sectconfig->refineamount = 4;
    };
    const auto twoProps = [](UserInfo& info) {
        const auto& prop = JsonManager::Instance().PropConfigs().front();
        info.gold = int64_t{prop->gold} * 2;
        info.sectconfig->grade = prop->grade;
    };
    // Counts come in pairs around the limit, the most itself and one more: 3 and 4 pills, 7 and 8
    // refinings, 2 and 3 props. An empty field asks for nothing, so it does not mute the button.
    const TypedCase cases[] = {
        {"nothing typed", pills, "RoleEpPanel", "use_Btn", threePills, "", false},
        {"every pill held", pills, "RoleEpPanel", "use_Btn", threePills, "3", false},
        {"a pill more than held", pills, "RoleEpPanel", "use_Btn", threePills, "4", true},
        {"a pill with none held", pills, "RoleEpPanel", "use_Btn", [](UserInfo&) {}, "1", true},
        {"what the gold refines", refining, "DanAmountPanel", "buy_Btn", sevenRefinings, "7", false},
        {"a pill more than the gold refines", refining, "DanAmountPanel", "buy_Btn", sevenRefinings, "8", true},
        {"a refining more than today's", refining, "DanAmountPanel", "buy_Btn", fourLeftToday, "5", true},
        {"what the gold buys", shop, "SectShopAmountPanel", "buy_Btn", twoProps, "2", false},
        {"a prop more than the gold buys", shop, "SectShopAmountPanel", "buy_Btn", twoProps, "3", true},
    };
    for (const TypedCase& c : cases) {
        Broke();
        c.set(Info());
        Open(c.open);
        // The text goes in after the dialog is open, and the tick after it lets the button react
        // to the new count.
        Object(std::string(c.dialog) + "/inputField").GetComponent<engine::InputField>()->SetText(c.typed);
        scene->Tick(0.01f);
        EXPECT_EQ(Muted(std::string(c.dialog) + "/" + c.confirm), c.muted) << c.state;
        // Closes the dialog so that the next case can reach the bottom bar.
        Tap(std::string(c.dialog) + "/back_Btn");
    }
}

TEST_F(AffordTest, AMutedConfirmStillAnswersWithItsPanelsRefusal) {
    Broke();
    GivePill(ConstValue::ZHENYUAN_DAN);
    Open({"DownPanel/role_Btn", "RolePanel/ep_Btn"});
    // Two are asked for with one held, so the confirm button is muted but the tap still reaches
    // the panel.
    Object("RoleEpPanel/inputField").GetComponent<engine::InputField>()->SetText("2");
    scene->Tick(0.01f);
    ASSERT_TRUE(Muted("RoleEpPanel/use_Btn"));
    Tap("RoleEpPanel/use_Btn");
    EXPECT_EQ(Messages(), std::vector<std::string>{ConstValue::AMOUNT_NOT_ENOUGH});
    // The one pill is still there: a count that is too high is refused as a whole, and not cut
    // down to what is held.
    EXPECT_EQ(Means::PillsHeld(Profile(), ConstValue::ZHENYUAN_DAN), 1);
}

}  // namespace
