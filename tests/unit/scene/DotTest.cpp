/*
 * Puts one game through many profile states and compares the red dots that show with the exact set
 * of buttons expected. A state is made in three steps: Quiet clears what would pay, a small change
 * is written straight into the profile, and Lit announces a change and collects the dots. The
 * states share one game, so they depend on Quiet and on their own settings to undo or outweigh
 * what earlier ones left. The second test applies the same steps to the draw buttons inside the
 * shop panel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/DateTime.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/guide/DotRules.h"
#include "game/tool/ConstValue.h"
#include "unit/scene/CombatGame.h"

namespace {

class DotTest : public CombatGame {
protected:
    void SetUp() override {
        CombatGame::SetUp();
        // A weapon and a technique, for the stones to have something to work on.
        StartWithFirstItems();
        // Read before a state alters a price, so that Quiet can put the prices back by the same
        // index.
        for (const auto& shop : Profile().ShopList()) prices_.push_back(shop->diamond);
    }

    // A profile in which no tap pays: signed in today, no time away, no adverts, no gold or
    // diamonds, the cave claimed, no refinings left, no cultivation, no spare copies, no pills or
    // stones.
    void Quiet() {
        UserInfo& info = Info();
        const std::string today = engine::DateTime::Now().ToShortDateString();
        info.signin_time = today;
        info.offline_minutes = 0;
        info.ad_amount = 0;
        HoldNothing();
        info.sectconfig->cave->gettime = today;
        // Grade 1 keeps the role below 10, the grade at which the sect's dots begin to light in
        // the cases below.
        info.sectconfig->grade = 1;
        Role().grade = 1;
        info.spirit_List.clear();
        // One case makes a draw free, which would light the shop's dot in the cases after it. The
        // prices of the sect, cave, passive and artefact levels are not restored here, so a case
        // that holds gold has to set those that matter to it.
        for (size_t i = 0; i < prices_.size(); ++i) Profile().ShopList()[i]->diamond = prices_[i];
    }

    // The sect open and `gold` held, with every level bought with gold (sect, cave, passive, each
    // artefact) priced one above it.
    void SectWithGold(int64_t gold) {
        // The gold then pays for none of these levels, which leaves the dot under test to whatever
        // the case adds. With 500 held, the four kinds of level cost 501. The prices are 32-bit,
        // so the gold must stay below the largest 32-bit value.
        UserInfo& info = Info();
        Role().grade = 10;
        info.gold = gold;
        const auto above = static_cast<int32_t>(gold + 1);
        info.sectconfig->gold = above;
        info.sectconfig->cave->gold = above;
        Role().passivegold = above;
        for (auto& artefact : Profile().MagicList()) artefact->gold = above;
    }

    std::vector<int32_t> prices_;  // each shop's price of a draw, as the game began

    // The table's record of the breakthrough pill, and of a stone.
    static std::shared_ptr<DanConfig> TablePill() {
        return TableNamed(JsonManager::Instance().DanConfigs(), ConstValue::ZHUJI_DAN);
    }
    static std::shared_ptr<PropConfig> TableStone(const std::string& name) {
        return TableNamed(JsonManager::Instance().PropConfigs(), name);
    }

    // The buttons whose dot shows once the profile has told of a change.
    std::set<std::string> Lit() {
        // The cases write fields directly, which tells nobody. Adding no gold makes the profile
        // announce a change without altering the balance, and the short tick after it gives the
        // dots a frame to follow.
        Profile().GoldUpdate(0);
        scene->Tick(0.01f);
        std::set<std::string> lit;
        for (const DotRules::Rule& rule : DotRules::All())
            for (const std::string& button : rule.buttons)
                if (Object(button + "/red_dot").activeSelf()) lit.insert(button);
        return lit;
    }
};

// One profile state: its wording for the failure message, the change made on top of a quiet
// profile, and the full set of buttons that must be lit, where an empty set means that no dot may
// show.
struct DotCase {
    const char* state;
    std::function<void(UserInfo&, RoleConfig&)> set;
    std::set<std::string> lit;
};

TEST_F(DotTest, EachStateLightsTheDotsOfTheButtonsWhereATapPaysAndNoOthers) {
    const DotCase cases[] = {
        {"nothing pays", [](UserInfo&, RoleConfig&) {}, {}},
        {"the sign-in",
         [](UserInfo& info, RoleConfig&) { info.signin_time = "2001/1/1"; },
         {"DownPanel/other_Btn", "OtherPanel/signin_Btn"}},
        {"a sign-in without the network date", [](UserInfo& info, RoleConfig&) { info.signin_time = "0001/1/1"; }, {}},
        {"eleven minutes away",
         [](UserInfo& info, RoleConfig&) { info.offline_minutes = 11; },
         {"DownPanel/other_Btn", "OtherPanel/offline_Btn"}},
        {"ten minutes away", [](UserInfo& info, RoleConfig&) { info.offline_minutes = 10; }, {}},
        {"an advert left",
         [](UserInfo& info, RoleConfig&) { info.ad_amount = 1; },
         {"DownPanel/other_Btn", "OtherPanel/ad_Btn"}},
        {"the cave unclaimed below the sect's level",
         [](UserInfo& info, RoleConfig& role) {
             // A claim date other than today leaves the cave unclaimed. Grade 9 here and 10 in the
             // next case sit on both sides of the level that opens the sect.
             info.sectconfig->cave->gettime = "2001/1/1";
             role.grade = 9;
         },
         {}},
        {"the cave unclaimed",
         [](UserInfo& info, RoleConfig& role) {
             info.sectconfig->cave->gettime = "2001/1/1";
             role.grade = 10;
         },
         {"DownPanel/sect_Btn", "SectPanel/cave_Btn", "CavePanel/get_Btn"}},
        {"the sect's level paid",
         [](UserInfo& info, RoleConfig& role) {
             role.grade = 10;
             // The gold equals the price exactly, so the case also shows that an exact sum is
             // enough. The other levels cost one more: with a price of 100, the gold is 100 and
             // the rest cost 101, and the sect's level alone can be paid.
             info.gold = info.sectconfig->gold;
             info.sectconfig->cave->gold = info.sectconfig->gold + 1;
             role.passivegold = info.sectconfig->gold + 1;
             for (auto& artefact : info.magic_List) artefact->gold = info.sectconfig->gold + 1;
         },
         {"DownPanel/sect_Btn", "SectPanel/up_Btn"}},
        {"a passive level paid",
         [](UserInfo& info, RoleConfig& role) {
             // The same exact sum for the passive level, with the sect's level priced one above
             // it. The role stays at grade 1, so the sect is not open.
             info.gold = role.passivegold;
             info.sectconfig->gold = role.passivegold + 1;
         },
         {"DownPanel/role_Btn", "RolePanel/passive_up_Btn"}},
        {"the cultivation without the pill",
         [](UserInfo&, RoleConfig& role) { role.accumulation = role.stateConfig.time; },
         {}},
        {"the pill without the cultivation", [this](UserInfo&, RoleConfig&) { Profile().Dan_Buy(TablePill(), 1); }, {}},
        {"a breakthrough ready",
         [this](UserInfo&, RoleConfig& role) {
             // Cultivation at exactly the required time counts as full. The two cases before this
             // one hold one half of the condition each and light nothing.
             role.accumulation = role.stateConfig.time;
             Profile().Dan_Buy(TablePill(), 1);
         },
         {"DownPanel/role_Btn", "RolePanel/state_Btn"}},
        {"a spare weapon",
         [this](UserInfo&, RoleConfig&) {
             const auto& weapon = JsonManager::Instance().EquipmentConfigs().front();
             // Quiet leaves a single copy, so these additions are the spare ones.
             Profile().Equipment_UpdateAmount(weapon);
             Profile().Equipment_UpdateAmount(weapon);
         },
         {"DownPanel/bag_Btn", "BagPanel/equipment_Btn"}},
        {"a draw covered",
         [this](UserInfo& info, RoleConfig&) { info.diamond = Profile().ShopList().front()->diamond; },
         {"DownPanel/shop_Btn"}},
        {"a draw covered with the spirit list full",
         [this](UserInfo& info, RoleConfig&) {
             // With no diamonds held, a price of zero makes this shop's draw the one that is
             // covered, while the others keep their prices. The full spirit list is then the sole
             // reason for the dot to stay dark.
             for (auto& shop : Profile().ShopList()) shop->diamond = shop->name == ShopType::精灵 ? 0 : shop->diamond;
             // Quiet has emptied the list, so the resize fills it to its capacity with the first
             // spirit of the table.
             info.spirit_List.resize(ConstValue::SPIRIT_CAPACITY, JsonManager::Instance().SpiritConfigs().front());
         },
         {}},
        {"gold for a pill and a refining left",
         [this](UserInfo& info, RoleConfig&) {
             // Holds exactly the pill's price while the levels cost one more, so the gold can
             // light the refining button but no level's button.
             SectWithGold(TablePill()->gold);
             info.sectconfig->refineamount = 1;
         },
         {"DownPanel/sect_Btn", "SectPanel/refinedan_Btn"}},
        {"gold for a pill and no refining left",
         [this](UserInfo&, RoleConfig&) { SectWithGold(TablePill()->gold); },
         {}},
        {"gold for a pill above the sect's level",
         [this](UserInfo& info, RoleConfig&) {
             SectWithGold(TablePill()->gold);
             info.sectconfig->refineamount = 1;
             // Gold and a refining are both there; the sect's grade, one below the pill's, is what
             // keeps the dot dark.
             info.sectconfig->grade = TablePill()->grade - 1;
         },
         {}},
        {"an artefact's level paid",
         [this](UserInfo& info, RoleConfig&) {
             // The artefact's price is read before SectWithGold overwrites it. From a price of
             // 100, the gold becomes 100 and the levels 101, and the next line brings this one
             // artefact back to 100.
             SectWithGold(info.magic_List.front()->gold);
             info.magic_List.front()->gold = static_cast<int32_t>(info.gold);
         },
         {"DownPanel/sect_Btn", "SectPanel/magic_Btn"}},
        {"a locked artefact's level paid",
         [this](UserInfo& info, RoleConfig&) {
             // The same steps on the last artefact, which is still locked, so a price that can be
             // paid lights nothing.
             SectWithGold(info.magic_List.back()->gold);
             info.magic_List.back()->gold = static_cast<int32_t>(info.gold);
         },
         {}},
        {"a re-roll stone",
         [this](UserInfo&, RoleConfig& role) {
             role.grade = 10;
             Profile().Prop_Buy(TableStone(ConstValue::WASHSTONE_PROP), 1);
         },
         {"DownPanel/sect_Btn", "SectPanel/magic_Btn"}},
        {"a re-roll stone before the sect opens",
         [this](UserInfo&, RoleConfig&) { Profile().Prop_Buy(TableStone(ConstValue::WASHSTONE_PROP), 1); },
         {}},
        {"a strengthening stone",
         [this](UserInfo&, RoleConfig&) { Profile().Prop_Buy(TableStone(ConstValue::STRENGTHSTONE_PROP), 1); },
         {"DownPanel/bag_Btn", "BagPanel/equipment_Btn"}},
        {"a strengthening stone with every weapon at its top",
         [this](UserInfo&, RoleConfig&) {
             Profile().Prop_Buy(TableStone(ConstValue::STRENGTHSTONE_PROP), 1);
             // With no weapon left to strengthen, holding the stone no longer pays.
             for (auto& item : Profile().EquipmentList()) item->strengthgrade = item->maxstrengthgrade;
         },
         {}},
        {"a star-raising stone and a technique of full proficiency",
         [this](UserInfo&, RoleConfig&) {
             Profile().Prop_Buy(TableStone(ConstValue::UPSTARSTONE_PROP), 1);
             Profile().SkillList().front()->skilled = Profile().SkillList().front()->maxskilled;
         },
         {"DownPanel/bag_Btn", "BagPanel/skill_Btn"}},
        {"a star-raising stone and no technique of full proficiency",
         [this](UserInfo&, RoleConfig&) {
             Profile().Prop_Buy(TableStone(ConstValue::UPSTARSTONE_PROP), 1);
             // One point short of full, so this and the case before it mark the exact limit.
             for (auto& item : Profile().SkillList()) item->skilled = item->maxskilled - 1;
         },
         {}},
    };
    for (const DotCase& c : cases) {
        // The order is fixed: clear first, then change, then look. Comparing whole sets makes a
        // dot too many fail as surely as one missing.
        Quiet();
        c.set(Info(), Role());
        EXPECT_EQ(Lit(), c.lit) << c.state;
    }
}

TEST_F(DotTest, EachShopsDrawButtonIsLitWhileTheDiamondsCoverItsDraw) {
    Quiet();
    // The panel is opened first because the dots are looked up on its entries, whose index is
    // taken to match the order of the shop list.
    Tap("DownPanel/shop_Btn");
    const auto litShops = [this](int64_t diamonds) {
        Info().diamond = diamonds;
        // Called for its refresh; the set of buttons it returns is not needed here.
        Lit();
        std::set<ShopType> lit;
        for (size_t i = 0; i < Profile().ShopList().size(); ++i)
            if (Object("ShopPanel/ShopPrefab[" + std::to_string(i) + "]/buy_Btn/red_dot").activeSelf())
                lit.insert(Profile().ShopList()[i]->name);
        return lit;
    };
    EXPECT_EQ(litShops(0), std::set<ShopType>{});
    EXPECT_EQ(litShops(80), (std::set<ShopType>{ShopType::武器, ShopType::功法}));
    EXPECT_EQ(litShops(200), (std::set<ShopType>{ShopType::武器, ShopType::功法, ShopType::精灵}));
    // Coming down from 200 shows that lit dots go out again, and 79 is one short of the 80 that
    // covered two draws.
    EXPECT_EQ(litShops(79), std::set<ShopType>{});
}

}  // namespace
