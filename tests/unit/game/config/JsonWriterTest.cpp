#include <gtest/gtest.h>

#include "game/config/JsonReader.h"
#include "game/config/JsonWriter.h"
#include "game/config/MapConfig.h"
#include "game/config/RoleConfig.h"
#include "game/config/SectConfig.h"
#include "game/config/SkillConfig.h"

TEST(JsonWriterTest, CompactWithKeysInDeclarationOrderAndNulls) {
    const SectConfig sect("太玄宗", 1, 1, 100, 50, 2, 100, std::nullopt, nullptr);
    EXPECT_EQ(JsonWriter::Write(sect),
              R"({"name":"太玄宗","grade":1,"person":1,"maxgrade":100,"refineamount":50,"temp":2,"gold":100,)"
              R"("introduce":null,"cave":null})");
}

TEST(JsonWriterTest, EnumerationsAsIntegersAndNestedRecordsAsObjects) {
    MapConfig map("map_01", "青石村后山", 1, 5, 8, 2, 4, 8, 14, MapType::灵界, {"野兔精", std::nullopt});
    EXPECT_EQ(JsonWriter::Write(map),
              R"({"id":"map_01","name":"青石村后山","grade":1,"minep":5,"maxep":8,"mingold":2,"maxgold":4,)"
              R"("minhp":8,"maxhp":14,"type":1,"enemynames":["野兔精",null]})");
    RoleConfig role;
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
    auto sect = std::make_shared<SectConfig>("太玄宗", 7, 1, 100, 12, 2, 1129, "",
                                             std::make_shared<CaveConfig>(3, 104, 300, 80, 150));
    sect->cave->gettime = "2026/12/22";
    auto role = std::make_shared<RoleConfig>("role_01", "叶玄", std::nullopt, 12, 57, 12345, 60000, 20, 10, 777, 4, 500,
                                             116, 300, 0, 12);
    role->nowep = 6000000000LL;
    role->stateConfig = StateConfig("state_05", StateType::筑基中期, 7600, 250, 800);
    role->soulConfig = SoulConfig("soul_02", SoulType::凡境中期, "神魂渐稳。", 140);
    role->constitutionConfig = ConstitutionConfig("con_03", ConstitutionType::神王体, "王者之体", 12);
    role->ispractice = true;

    const std::string sectText = JsonWriter::Write(sect);
    const std::string roleText = JsonWriter::Write(role);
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
