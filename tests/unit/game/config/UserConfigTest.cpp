/*
 * Checks what the UserConfig singleton holds after a start, first without a save file and then
 * with one. A new game is built from the tables in JsonManager, while a later start reads the
 * file, resets the daily counters if the day has changed, counts the minutes away and links the
 * items in use to their list elements. The time comes from a local date server, or is the zero
 * date when there is none. Tests that start more than once reset both singletons in between,
 * because profile and tables share objects.
 */
#include "game/config/UserConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "ProfileTest.h"
#include "engine/DateTime.h"
#include "game/config/SaveFile.h"

namespace {

using NewGame = ProfileTest;
using StartFromSave = ProfileTest;

// The date server's answer in the tests that need a known "now".
constexpr const char* kServerDate = "Tue, 22 Dec 2026 11:30:00 GMT";

// The served header and the expected values come from the same constant, so they cannot drift
// apart; value() throws if the date does not parse.
engine::DateTime ServerNow() { return engine::DateTime::ParseHttpDate(kServerDate).value(); }

TEST_F(NewGame, StartsPoorWithFiveAdvertsAnEmptyBagAndNothingInUse) {
    UserConfig& profile = UserConfig::Instance();
    const UserInfo& info = profile.GetUserInfo();
    EXPECT_EQ(profile.Gold(), 0);
    EXPECT_EQ(profile.Diamond(), 0);
    EXPECT_EQ(profile.ADAmount(), 5);
    EXPECT_EQ(profile.Endless_Index(), 0);
    EXPECT_EQ(info.offline_minutes, 0);
    EXPECT_FALSE(profile.SigninTime().has_value());
    EXPECT_TRUE(profile.EquipmentList().empty());
    EXPECT_TRUE(profile.SkillList().empty());
    EXPECT_TRUE(profile.PropList().empty());
    EXPECT_TRUE(profile.DanList().empty());
    EXPECT_TRUE(profile.SpiritList().empty());
    EXPECT_EQ(profile.GetEquipmentConfig(), nullptr);
    EXPECT_EQ(profile.GetSkillConfig(), nullptr);
    EXPECT_EQ(profile.GetMagicConfig(), nullptr);
    EXPECT_EQ(info.spiritconfig, nullptr);
    // The pattern is that of a random (version 4) UUID: the third group starts with 4 and the
    // fourth with 8, 9, a or b. value() throws if a new game has no id.
    EXPECT_TRUE(std::regex_match(profile.ID().value(),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "nothing is written before the first save";
}

TEST_F(NewGame, TakesTheTablesOwnArtefactsShopsChallengesAndCharacter) {
    UserConfig& profile = UserConfig::Instance();
    const JsonManager& tables = JsonManager::Instance();
    // These lists hold shared pointers, so equality means the very same objects as in the tables,
    // not copies with equal content.
    EXPECT_EQ(profile.MagicList(), tables.MagicConfigs());
    EXPECT_EQ(profile.ShopList(), tables.ShopConfigs());
    EXPECT_EQ(profile.Role(), tables.GetRoleConfig());

    using Challenges = std::vector<std::shared_ptr<ChallengeConfig>>;
    const Challenges& table = tables.ChallengeConfigs();
    ASSERT_EQ(table.size(), 12u);
    // Of the twelve rows the first ten become the current challenges and the last two wait in
    // all_challenge_List; only the first current one is unlocked.
    EXPECT_EQ(profile.ChallengeList(), Challenges(table.begin(), table.begin() + 10));
    EXPECT_EQ(profile.GetUserInfo().all_challenge_List, Challenges(table.begin() + 10, table.end()));
    for (size_t i = 0; i < profile.ChallengeList().size(); ++i)
        EXPECT_EQ(profile.ChallengeList()[i]->isunlock, i == 0) << "challenge " << i;
}

TEST_F(NewGame, PutsTheCharacterInTheFirstRealmSoulAndConstitutionOfTypeZero) {
    const RoleConfig& role = *UserConfig::Instance().Role();
    // The fixture tables list a row of another type first.
    EXPECT_EQ(role.stateConfig.id, "state-0");
    EXPECT_EQ(role.stateConfig.type, StateType::无);
    EXPECT_EQ(role.soulConfig.id, "soul-0");
    EXPECT_EQ(role.constitutionConfig.id, "con-0");
    EXPECT_EQ(role.constitutionConfig.type, ConstitutionType::普通);
}

TEST_F(NewGame, CopiesTheSectButSharesItsCave) {
    const std::shared_ptr<SectConfig>& sect = UserConfig::Instance().GetSectConfig();
    const std::shared_ptr<SectConfig>& table = JsonManager::Instance().GetSectConfig();
    // Compares the pointers: the profile has its own sect object, so raising its refineamount to
    // 50 leaves the table's at 0. The cave pointer is the same in both, so a change to the cave
    // shows on either side.
    EXPECT_NE(sect, table);
    EXPECT_EQ(sect->cave, table->cave);
    EXPECT_EQ(sect->name, table->name);
    EXPECT_EQ(sect->refineamount, 50);
    EXPECT_EQ(table->refineamount, 0);
}

TEST_F(NewGame, StampsTheStartWithTheNetworkDateOrTheZeroDateWithoutOne) {
    // No server is running yet, so the start is stamped with a default-constructed DateTime.
    EXPECT_EQ(UserConfig::Instance().LoginTime(), engine::DateTime{}.ToString());
    UserConfig::Reset();
    JsonManager::Reset();

    // The server has to answer before Instance() is called, because the date is fetched while the
    // profile is built.
    LocalHttpServer server;
    ServeDate(server, kServerDate);
    EXPECT_EQ(UserConfig::Instance().LoginTime(), ServerNow().ToString());
}

TEST_F(StartFromSave, KeepsTheDailyCountersOnTheSameDayAndResetsThemOnALaterDay) {
    const engine::DateTime now = ServerNow();
    // Now is 22 December 2026, 11:30. Midnight of that day keeps the saved 2 and 7; 21 December at
    // 11:30 and 21 November bring back 5 and 50. What counts is the date, not the hours passed.
    struct Case {
        const char* name;
        engine::DateTime lastStart;
        int32_t adAmount, refineAmount;
    } cases[] = {
        {"earlier the same day", engine::DateTime::FromParts(now.year(), now.month(), now.day()), 2, 7},
        {"the day before", now.AddDays(-1), 5, 50},
        {"a month before", now.AddDays(-31), 5, 50},
    };
    LocalHttpServer server;
    ServeDate(server, kServerDate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveEditedNewGame([&](UserInfo& info) {
            // 2 and 7 differ from a new game's 5 and 50, so a kept counter cannot be mistaken for
            // a reset one.
            info.ad_amount = 2;
            info.sectconfig->refineamount = 7;
            info.login_time = c.lastStart.ToString();
        });
        UserConfig& profile = UserConfig::Instance();
        EXPECT_EQ(profile.ADAmount(), c.adAmount);
        EXPECT_EQ(profile.GetSectConfig()->refineamount, c.refineAmount);
        // The start is stamped with the current time whether or not the counters were reset.
        EXPECT_EQ(profile.LoginTime(), now.ToString());
        UserConfig::Reset();
        JsonManager::Reset();
    }
}

TEST_F(StartFromSave, CountsTheWholeMinutesAwayTowardZero) {
    const engine::DateTime now = ServerNow();
    struct Case {
        // The fraction is cut off, not rounded down: 89.9 gives 89, and -29.9 gives -29 where
        // rounding down would give -30. A negative value means that the saved start lies after the
        // server's time.
        double minutesAway;
        int64_t offline;
    } cases[] = {{90, 90}, {89.9, 89}, {0.5, 0}, {-30, -30}, {-29.9, -29}};
    LocalHttpServer server;
    ServeDate(server, kServerDate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutesAway);
        SaveEditedNewGame([&](UserInfo& info) {
            // A stale value that the start must replace, not add to.
            info.offline_minutes = 12345;
            // Subtracting the minutes places the last start: 90 gives 10:00 against the server's
            // 11:30, and -30 gives 12:00, half an hour ahead.
            info.login_time = now.AddMinutes(-c.minutesAway).ToString();
        });
        EXPECT_EQ(UserConfig::Instance().GetUserInfo().offline_minutes, c.offline);
        UserConfig::Reset();
        JsonManager::Reset();
    }
}

TEST_F(StartFromSave, WithoutNetworkTimeMeasuresFromTheZeroDateAndStampsIt) {
    const engine::DateTime last = ServerNow();
    SaveEditedNewGame([&](UserInfo& info) {
        info.ad_amount = 1;
        info.login_time = last.ToString();
    });
    UserConfig& profile = UserConfig::Instance();
    // Dividing by 60000 turns the tick difference into minutes, and integer division cuts toward
    // zero. The zero date lies long before the saved start, so the result is negative.
    EXPECT_EQ(profile.GetUserInfo().offline_minutes, (engine::DateTime{}.ticks() - last.ticks()) / 60000);
    EXPECT_LT(profile.GetUserInfo().offline_minutes, 0);
    // The zero date is another day than the saved one, though an earlier one, and that is enough
    // to bring the adverts back from 1 to 5.
    EXPECT_EQ(profile.ADAmount(), 5);
    EXPECT_EQ(profile.LoginTime(), engine::DateTime{}.ToString());
}

// Weapons, techniques, spirits and artefacts saved with their in-use flags as given.
void SaveItems(UserInfo& info, const std::vector<bool>& flags) {
    // Element i of each list gets flag i, so {false, true} makes two items of each kind with the
    // second in use.
    for (size_t i = 0; i < flags.size(); ++i) {
        auto weapon = std::make_shared<EquipmentConfig>();
        weapon->id = "sword-" + std::to_string(i);
        weapon->isequip = flags[i];
        info.equipment_list.push_back(weapon);
        auto skill = std::make_shared<SkillConfig>();
        skill->id = "skill-" + std::to_string(i);
        skill->isepuipment = flags[i];
        info.skill_List.push_back(skill);
        auto spirit = std::make_shared<SpiritConfig>();
        spirit->id = "spirit-" + std::to_string(i);
        spirit->isequip = flags[i];
        info.spirit_List.push_back(spirit);
        // Artefacts are already in the list, taken from the tables, so they are flagged in place
        // and not appended. at() throws if there are fewer artefacts than flags.
        info.magic_List.at(i)->isequip = flags[i];
    }
}

TEST_F(StartFromSave, RelinksTheWornWeaponAsTheVeryListElement) {
    SaveEditedNewGame([](UserInfo& info) {
        SaveItems(info, {false, true});
        // The file then holds this weapon twice, once in the list and once as the worn one, and
        // reading it plainly would give two separate objects.
        info.equipmentconfig = info.equipment_list[1];
    });
    UserConfig& profile = UserConfig::Instance();
    ASSERT_EQ(profile.GetEquipmentConfig(), profile.EquipmentList()[1]);
    EXPECT_TRUE(profile.GetEquipmentConfig()->isequip);
    // Shows why the link matters: a grade changed through the worn weapon must also be the grade
    // in the bag, or a later save would write two different weapons.
    profile.GetEquipmentConfig()->grade = 7;
    EXPECT_EQ(profile.EquipmentList()[1]->grade, 7);
}

TEST_F(StartFromSave, TheFirstFlaggedElementOfEachListBecomesTheItemInUse) {
    SaveEditedNewGame([](UserInfo& info) {
        SaveItems(info, {false, true, true});
        // The file's own in-use copies name the last flagged element; the list decides.
        info.equipmentconfig = info.equipment_list[2];
        info.skillconfig = info.skill_List[2];
        info.spiritconfig = info.spirit_List[2];
        info.magicconfig = info.magic_List[2];
    });
    UserConfig& profile = UserConfig::Instance();
    const UserInfo& info = profile.GetUserInfo();
    // Index 1 is the first true flag in {false, true, true}. Had the file's own copy decided, it
    // would be index 2.
    EXPECT_EQ(info.equipmentconfig, info.equipment_list[1]);
    EXPECT_EQ(info.skillconfig, info.skill_List[1]);
    EXPECT_EQ(info.spiritconfig, info.spirit_List[1]);
    EXPECT_EQ(info.magicconfig, info.magic_List[1]);
}

TEST_F(StartFromSave, AnInUseItemWithoutAFlaggedElementKeepsWhatTheFileHeld) {
    SaveEditedNewGame([](UserInfo& info) {
        // One item of each kind and none of them flagged, so no list can supply an item in use.
        SaveItems(info, {false});
        info.skillconfig = std::make_shared<SkillConfig>();
        info.skillconfig->id = "kept";
    });
    const UserInfo& info = UserConfig::Instance().GetUserInfo();
    ASSERT_NE(info.skillconfig, nullptr);
    EXPECT_EQ(info.skillconfig->id, "kept");
    // The kept technique stays an object of its own, and the empty weapon slot stays empty; the
    // first list element is not taken as a substitute for either.
    EXPECT_NE(info.skillconfig, info.skill_List[0]);
    EXPECT_EQ(info.equipmentconfig, nullptr);
}

TEST_F(StartFromSave, GetsBackEverythingThatWasSaved) {
    SaveEditedNewGame([](UserInfo& info) {
        // This amount and the 9'000'000'000 below do not fit into 32 bits, so a narrower type
        // anywhere on the way would change them. The quotes in the name test the escaping.
        info.gold = 123456789012;
        info.diamond = -3;
        info.signin_time = "2026/12/21";
        info.endless_index = 77;
        info.roleconfig->name = "韩立 \"二愣子\"";
        info.roleconfig->nowep = 9'000'000'000;
        info.sectconfig->cave->gettime = "2026/12/20";
        auto weapon = std::make_shared<EquipmentConfig>();
        weapon->name = "青锋剑";
        weapon->isequip = true;
        info.equipment_list.push_back(weapon);
        info.equipmentconfig = weapon;
    });
    // Taken before the start, so that the text compared at the end is the one the profile was read
    // from.
    const std::string saved = SaveFile::Decode(ReadBytes(SavePath()), SavePath());
    UserConfig& profile = UserConfig::Instance();
    EXPECT_EQ(profile.Gold(), 123456789012);
    EXPECT_EQ(profile.Diamond(), -3);
    EXPECT_EQ(profile.SigninTime(), "2026/12/21");
    EXPECT_EQ(profile.Endless_Index(), 77);
    EXPECT_EQ(profile.Role()->name, "韩立 \"二愣子\"");
    EXPECT_EQ(profile.Role()->nowep, 9'000'000'000);
    EXPECT_EQ(profile.GetSectConfig()->cave->gettime, "2026/12/20");
    // Apart from what every start stamps, a save now writes what was read.
    UserInfo& info = profile.GetUserInfo();
    // The start overwrites login_time and offline_minutes, so both are put back from the saved
    // text. After that the two texts must match in full, which also covers the fields not checked
    // one by one above.
    const nlohmann::json stamped = nlohmann::json::parse(saved);
    info.login_time = stamped["login_time"].get<std::string>();
    info.offline_minutes = stamped["offline_minutes"].get<int64_t>();
    EXPECT_EQ(SaveFile::ToJsonText(info), saved);
}

// Needs no fixture: it works on a UserInfo in memory and its JSON text, without a save file or
// tables.
TEST(SaveFileShape, KeysInDeclarationOrderAndInUseItemsAsFullObjectsOrNull) {
    UserInfo info;
    info.roleconfig = std::make_shared<RoleConfig>();
    info.sectconfig = std::make_shared<SectConfig>();
    auto weapon = std::make_shared<EquipmentConfig>();
    weapon->name = "青锋剑";
    weapon->isequip = true;
    info.equipment_list.push_back(weapon);
    info.equipmentconfig = weapon;

    // ordered_json keeps the keys as they stand in the text; plain nlohmann::json sorts them by
    // name and would hide a changed order.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(SaveFile::ToJsonText(info));
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"userid",
                                              "gold",
                                              "diamond",
                                              "ad_amount",
                                              "offline_minutes",
                                              "signin_time",
                                              "login_time",
                                              "endless_index",
                                              "roleconfig",
                                              "sectconfig",
                                              "equipmentconfig",
                                              "skillconfig",
                                              "magicconfig",
                                              "spiritconfig",
                                              "equipment_list",
                                              "skill_List",
                                              "magic_List",
                                              "spirit_List",
                                              "prop_list",
                                              "challenge_List",
                                              "all_challenge_List",
                                              "shop_List",
                                              "dan_List"}));
    // The item in use is written out in full, equal to its list element, and not as an id or
    // index. Slots with nothing in them are written as null instead of being left out.
    EXPECT_EQ(json["equipmentconfig"], json["equipment_list"][0]);
    EXPECT_EQ(json["equipmentconfig"]["name"], "青锋剑");
    EXPECT_TRUE(json["skillconfig"].is_null());
    EXPECT_TRUE(json["signin_time"].is_null());
    EXPECT_TRUE(json["sectconfig"]["cave"].is_null());
    EXPECT_NE(SaveFile::ToJsonText(info).find("青锋剑"), std::string::npos) << "UTF-8 is written unescaped";
}

}  // namespace
