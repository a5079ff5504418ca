/*
 * Checks the text that JsonWriter::Write gives for game records, against literal JSON and by
 * reading it back with JsonReader and writing it again. The large test passes RandomFields to
 * UserInfo::Fields, which calls it for the listed fields, and RandomFields calls Fields in turn
 * for nested records. Round trips compare texts, so they cover only what the field lists write.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <type_traits>

#include "game/config/EquipmentProbability.h"
#include "game/config/InUseFlag.h"
#include "game/config/JsonReader.h"
#include "game/config/JsonWriter.h"
#include "game/config/MapConfig.h"
#include "game/config/RoleConfig.h"
#include "game/config/SectConfig.h"
#include "game/config/SkillConfig.h"
#include "game/config/SkillProbability.h"
#include "game/config/SpiritProbability.h"
#include "game/config/UserInfo.h"

TEST(JsonWriterTest, CompactWithKeysInDeclarationOrderAndNulls) {
    const SectConfig sect{"太玄宗", 1, 1, 100, 50, 2, 100, std::nullopt, nullptr};
    EXPECT_EQ(JsonWriter::Write(sect),
              R"({"name":"太玄宗","grade":1,"person":1,"maxgrade":100,"refineamount":50,"temp":2,"gold":100,)"
              R"("introduce":null,"cave":null})");
}

TEST(JsonWriterTest, EnumerationsAsIntegersAndNestedRecordsAsObjects) {
    MapConfig map{"map_01", "青石村后山", 1, 5, 8, 2, 4, 8, 14, MapType::灵界, {"野兔精", std::nullopt}};
    EXPECT_EQ(JsonWriter::Write(map),
              R"({"id":"map_01","name":"青石村后山","grade":1,"minep":5,"maxep":8,"mingold":2,"maxgold":4,)"
              R"("minhp":8,"maxhp":14,"type":1,"enemynames":["野兔精",null]})");
    RoleConfig role;
    // stateConfig is held by value, so it is written as an object even with its other fields at
    // their defaults; the member's number, 28, stands for type.
    role.stateConfig.type = StateType::渡劫巅峰;
    const std::string text = JsonWriter::Write(role);
    EXPECT_NE(text.find(R"("stateConfig":{"id":null,"range":0,"aggressivity":0,"time":0,"type":28})"),
              std::string::npos)
        << text;
}

TEST(JsonWriterTest, TextIsEscapedOnlyWhereJsonRequires) {
    SkillConfig skill;
    skill.name = "引气\"诀\"\n";
    EXPECT_NE(JsonWriter::Write(skill).find(R"("name":"引气\"诀\"\n")"), std::string::npos);
}

TEST(JsonWriterTest, WhatIsWrittenReadsBackTheSame) {
    auto sect = std::make_shared<SectConfig>(SectConfig{
        "太玄宗", 7, 1, 100, 12, 2, 1129, "", std::make_shared<CaveConfig>(CaveConfig{3, 104, 300, 80, 150})});
    sect->cave->gettime = "2026/12/22";
    auto role = std::make_shared<RoleConfig>(
        RoleConfig{{"role_01", "叶玄", std::nullopt}, 12, 57, 12345, 60000, 20, 10, 777, 4, 500, 116, 300, 0, 12});
    // Above 2147483647, so a writer or reader that passed it through 32 bits would change it.
    role->nowep = 6000000000LL;
    role->stateConfig = StateConfig("state_05", StateType::筑基中期, 7600, 250, 800);
    role->soulConfig = SoulConfig{"soul_02", SoulType::凡境中期, "神魂渐稳。", 140};
    role->constitutionConfig = ConstitutionConfig{"con_03", ConstitutionType::神王体, "王者之体", 12};
    role->ispractice = true;

    const std::string sectText = JsonWriter::Write(sect);
    const std::string roleText = JsonWriter::Write(role);
    // Comparing texts alone would miss a value that is lost in the same way both times, hence the
    // direct checks of single fields below.
    EXPECT_EQ(JsonWriter::Write(JsonReader::Parse<std::shared_ptr<SectConfig>>(sectText, "sect")), sectText);
    EXPECT_EQ(JsonWriter::Write(JsonReader::Parse<std::shared_ptr<RoleConfig>>(roleText, "role")), roleText);

    const auto back = JsonReader::Parse<std::shared_ptr<RoleConfig>>(roleText, "role");
    EXPECT_EQ(back->nowep, 6000000000LL);
    EXPECT_EQ(back->soulConfig.introduce, "神魂渐稳。");
    EXPECT_EQ(back->introduce, std::nullopt);
    EXPECT_EQ(JsonReader::Parse<std::shared_ptr<SectConfig>>(sectText, "sect")->introduce, std::string());
}

TEST(JsonWriterTest, ListsOfReferencesAndNullReferences) {
    std::vector<std::shared_ptr<SkillConfig>> skills{std::make_shared<SkillConfig>()};
    skills[0]->type = SkillType::九阶;
    const std::string text = JsonWriter::Write(skills);
    EXPECT_EQ(text.front(), '[');
    EXPECT_NE(text.find(R"("type":8,"quality":0,"isepuipment":false})"), std::string::npos) << text;
    EXPECT_EQ(JsonWriter::Write(std::shared_ptr<SkillConfig>()), "null");
}

namespace {

// Fills a record through its own field list with random values: integers over their whole range,
// texts mixing plain and escaped characters, Chinese and characters beyond the basic plane, nulls,
// enumerations in and out of their members, short lists and absent references.
class RandomFields {
public:
    explicit RandomFields(unsigned seed) : random_(seed) {}

    template <class T>
    void operator()(std::string_view, T& field) {
        Fill(field);
    }

    template <class T>
    void Fill(T& value) {
        // bool has to be caught before the integral branch: it counts as integral, but
        // uniform_int_distribution does not accept it. The last branch takes whatever is left as a
        // record with a static Fields.
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, InUseFlag>) {
            value = random_() % 2 == 1;
        } else if constexpr (std::is_integral_v<T>) {
            // Both bounds are inclusive, so the lowest and highest values can be drawn too.
            value =
                std::uniform_int_distribution<T>(std::numeric_limits<T>::min(), std::numeric_limits<T>::max())(random_);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            value = random_() % 5 ? std::optional<std::string>(Text()) : std::nullopt;
        } else if constexpr (std::is_enum_v<T>) {
            // Drawn as int32_t because the distribution takes no enumeration. A number such as -2
            // must pass through writer and reader unchanged.
            value = static_cast<T>(std::uniform_int_distribution<int32_t>(-2, 40)(random_));
        } else if constexpr (IsSharedPtr<T>::value) {
            value = random_() % 4 ? std::make_shared<typename T::element_type>() : nullptr;
            if (value) Fill(*value);
        } else if constexpr (IsVector<T>::value) {
            value.resize(random_() % 3);
            for (auto& item : value) Fill(item);
        } else {
            T::Fields(*this, value);
        }
    }

private:
    std::string Text() {
        // The zero character is built with a length, since a plain "\0" literal would convert to
        // an empty string.
        static const std::string pieces[] = {
            "a",    "Z9 ",  "\"",   "\\", "/",    "\n", "\t", "\b", "\f", "\r", std::string(1, '\0'),
            "\x01", "\x1f", "\x7f", "é",  "修仙", "丹", "😀",  "𠀀"};
        std::string text;
        // Joins 0 to 7 pieces. Each piece is made of whole characters, so the result is valid
        // UTF-8 wherever the joins fall; a cut character would make the writer throw.
        for (unsigned n = random_() % 8; n > 0; --n) text += pieces[random_() % std::size(pieces)];
        return text;
    }

    std::mt19937 random_;
};

template <class T>
void FillList(std::vector<std::shared_ptr<T>>& list, size_t count, RandomFields& fields) {
    // Whatever the list held is replaced: the loop gives each place a new record, so these lists
    // have no null entries, though references inside the records may still be null.
    list.resize(count);
    for (auto& item : list) {
        item = std::make_shared<T>();
        fields.Fill(*item);
    }
}

}  // namespace

TEST(JsonWriterTest, AProfileOfTenThousandRandomItemsIsWrittenAsTheJsonLibraryPrintsItAndReadsBack) {
    RandomFields fields(11);
    UserInfo info;
    // Has to come before the FillList calls, as it resizes every list it visits to at most two
    // entries. The calls then add up to 8 x 1000 + 2000 = 10000 items.
    UserInfo::Fields(fields, info);
    FillList(info.equipment_list, 1000, fields);
    FillList(info.skill_List, 1000, fields);
    FillList(info.magic_List, 1000, fields);
    FillList(info.spirit_List, 1000, fields);
    FillList(info.prop_list, 1000, fields);
    FillList(info.challenge_List, 1000, fields);
    FillList(info.all_challenge_List, 1000, fields);
    FillList(info.shop_List, 1000, fields);
    FillList(info.dan_List, 2000, fields);

    const std::string text = JsonWriter::Write(info);
    // ordered_json keeps the keys in the order read, where plain json would sort them. The
    // arguments ask for compact output with non-ASCII characters left unescaped. This proves the
    // form of the text, not that the values are right; reading back covers those.
    EXPECT_EQ(text, nlohmann::ordered_json::parse(text).dump(-1, ' ', false));
    UserInfo back;
    JsonReader::ParseInto(text, "profile", back);
    EXPECT_EQ(JsonWriter::Write(back), text);
}

TEST(JsonWriterTest, RefusesTextThatIsNotUtf8) {
    SkillConfig skill;
    // 0xE4 announces a three-byte character, but only two bytes are there before the text ends.
    skill.name = "cut \xe4\xb8";
    EXPECT_THROW(JsonWriter::Write(skill), std::invalid_argument);
}

TEST(JsonWriterTest, TheOddsRowsKeepTheirFieldListsAndThresholdOrder) {
    // The inner braces hold the thresholds one to nine; the tenth, 10000, belongs to the outer
    // record and must still be written last. SkillProbability has nine in all, so its 10000 is
    // written as nine.
    const EquipmentProbability weapons{{{"ep_1", "a+b", 3, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10000}};
    const SpiritProbability spirits{{{"sp_1", std::nullopt, 2, 10, 20, 30, 40, 50, 60, 70, 80, 90}, 10000}};
    const SkillProbability skills{"sk_1", "c", 1, 11, 12, 13, 14, 15, 16, 17, 18, 10000};
    EXPECT_EQ(JsonWriter::Write(weapons), R"({"id":"ep_1","introduce":"a+b","grade":3,"one":1,"two":2,"three":3,)"
                                          R"("four":4,"five":5,"six":6,"seven":7,"eight":8,"nine":9,"ten":10000})");
    EXPECT_EQ(JsonWriter::Write(skills), R"({"id":"sk_1","introduce":"c","grade":1,"one":11,"two":12,"three":13,)"
                                         R"("four":14,"five":15,"six":16,"seven":17,"eight":18,"nine":10000})");
    // Goes through the text first, so that a threshold read into the wrong field would show as a
    // wrong order.
    EXPECT_EQ(JsonReader::Parse<SpiritProbability>(JsonWriter::Write(spirits), "test").Thresholds(),
              (std::array<int32_t, 10>{10, 20, 30, 40, 50, 60, 70, 80, 90, 10000}));
    EXPECT_EQ(skills.Thresholds(), (std::array<int32_t, 9>{11, 12, 13, 14, 15, 16, 17, 18, 10000}));
}
