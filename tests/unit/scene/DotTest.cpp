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
        Tap("StartPanel/start_Btn");
        scene->Tick(0);
    }

    // A profile in which no tap pays: signed in today, no time away, no adverts, no gold or
    // diamonds, the cave claimed, no cultivation, no spare copies.
    void Quiet() {
        UserInfo& info = Info();
        const std::string today = engine::DateTime::Now().ToShortDateString();
        info.signin_time = today;
        info.offline_minutes = 0;
        info.ad_amount = 0;
        info.gold = 0;
        info.diamond = 0;
        info.sectconfig->cave->gettime = today;
        Role().grade = 1;
        Role().accumulation = 0;
        for (auto& item : Profile().EquipmentList()) item->amount = 1;
        for (auto& item : Profile().SkillList()) item->amount = 1;
        for (auto& pill : Profile().DanList()) pill->amount = 0;
    }

    // The table's record of the breakthrough pill.
    static std::shared_ptr<DanConfig> TablePill() {
        for (const auto& pill : JsonManager::Instance().DanConfigs())
            if (pill->name == ConstValue::ZHUJI_DAN) return pill;
        throw std::logic_error("no " + ConstValue::ZHUJI_DAN);
    }

    // The buttons whose dot shows once the profile has told of a change.
    std::set<std::string> Lit() {
        Profile().GoldUpdate(0);
        scene->Tick(0.01f);
        std::set<std::string> lit;
        for (const DotRules::Rule& rule : DotRules::All())
            for (const std::string& button : rule.buttons)
                if (Object(button + "/red_dot").activeSelf()) lit.insert(button);
        return lit;
    }
};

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
             info.gold = info.sectconfig->gold;
             info.sectconfig->cave->gold = info.sectconfig->gold + 1;
             role.passivegold = info.sectconfig->gold + 1;
         },
         {"DownPanel/sect_Btn", "SectPanel/up_Btn"}},
        {"a passive level paid",
         [](UserInfo& info, RoleConfig& role) {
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
             role.accumulation = role.stateConfig.time;
             Profile().Dan_Buy(TablePill(), 1);
         },
         {"DownPanel/role_Btn", "RolePanel/state_Btn"}},
        {"a spare weapon",
         [this](UserInfo&, RoleConfig&) {
             const auto& weapon = JsonManager::Instance().EquipmentConfigs().front();
             Profile().Equipment_UpdateAmount(weapon);
             Profile().Equipment_UpdateAmount(weapon);
         },
         {"DownPanel/bag_Btn", "BagPanel/equipment_Btn"}},
        {"a draw covered",
         [this](UserInfo& info, RoleConfig&) { info.diamond = Profile().ShopList().front()->diamond; },
         {"DownPanel/shop_Btn"}},
    };
    for (const DotCase& c : cases) {
        Quiet();
        c.set(Info(), Role());
        EXPECT_EQ(Lit(), c.lit) << c.state;
    }
}

}  // namespace
