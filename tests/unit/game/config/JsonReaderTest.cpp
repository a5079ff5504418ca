/*
 * Checks how JsonReader::Parse fills config records from JSON text: which key reaches which field,
 * what keeps its default, how null is treated and what the errors say. The type argument sets the
 * shape expected at the top, either a list or a single record. The source name passed beside the
 * text opens the error messages checked here, and ReadError turns such an error into plain text
 * for comparison.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/config/ChallengeConfig.h"
#include "game/config/JsonReader.h"
#include "game/config/MapConfig.h"
#include "game/config/RoleConfig.h"
#include "game/config/SectConfig.h"
#include "game/config/ShopConfig.h"

namespace {

// The message of the error reading `text` raises, or a note that none was raised.
template <class T>
std::string ReadError(const std::string& text, const std::string& source) {
    // Only std::runtime_error is caught, so an error of another kind escapes and fails the test.
    // Text that parses gives a fixed note, which then shows up in the failed comparison.
    try {
        JsonReader::Parse<T>(text, source);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

using Challenges = std::vector<std::shared_ptr<ChallengeConfig>>;
using Maps = std::vector<MapConfig>;

}  // namespace

TEST(JsonReaderTest, AKeyEqualButForLetterCaseFillsTheField) {
    const auto shops = JsonReader::Parse<std::vector<std::shared_ptr<ShopConfig>>>(
        R"([{"Grade":3,"MAXGRADE":10,"Id":"shop"}])", "json/Shop");
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops[0]->grade, 3);
    EXPECT_EQ(shops[0]->maxgrade, 10);
    EXPECT_EQ(shops[0]->id, "shop");
}

TEST(JsonReaderTest, TheExactKeyWinsOverOneThatDiffersInCase) {
    // Both orders are tried, because a reader that simply took the first or the last match would
    // pass one of them.
    for (const char* text : {R"({"GRADE":7,"grade":3})", R"({"grade":3,"GRADE":7})"}) {
        EXPECT_EQ(JsonReader::Parse<std::shared_ptr<ShopConfig>>(text, "json/Shop")->grade, 3) << text;
    }
}

TEST(JsonReaderTest, AnUnknownKeyChangesNothing) {
    const auto plain = JsonReader::Parse<Maps>(R"([{"id":"a","minhp":5}])", "json/Map");
    // One unknown key holds an object with a list inside, so the whole nested value has to be
    // skipped, not just a plain one.
    const auto extra =
        JsonReader::Parse<Maps>(R"([{"id":"a","minhp":5,"boss":{"x":[1,2]},"colour":"red"}])", "json/Map");
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_EQ(extra[0].id, plain[0].id);
    EXPECT_EQ(extra[0].minhp, plain[0].minhp);
    EXPECT_EQ(extra[0].name, std::nullopt);
}

TEST(JsonReaderTest, AMissingKeyKeepsTheDefault) {
    const auto bosses = JsonReader::Parse<Challenges>(R"([{"id":"boss_01","gold":100}])", "json/Challenge");
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_FALSE(bosses[0]->isunlock);
    EXPECT_EQ(bosses[0]->dimoand, 0);
    // The record has no enemy key at all, yet enemy can be read: it is a member with defaults of
    // its own, not a pointer.
    EXPECT_EQ(bosses[0]->enemy.name, std::nullopt);
    EXPECT_EQ(bosses[0]->enemy.hp, 0);
}

TEST(JsonReaderTest, NestedRecordsAreReadByTheirOwnFields) {
    const auto role = JsonReader::Parse<std::shared_ptr<RoleConfig>>(
        R"({"grade":2,"stateConfig":{"id":"state_03","type":3,"range":8500,"Time":450},"soulConfig":{"type":12}})",
        "json/Role");
    // Type 3 and type 12 in the text become the members with those numbers. The key Time still
    // finds the field time, so letter case is ignored inside nested records too.
    EXPECT_EQ(role->stateConfig.id, "state_03");
    EXPECT_EQ(role->stateConfig.type, StateType::练气后期);
    EXPECT_EQ(role->stateConfig.range, 8500);
    EXPECT_EQ(role->stateConfig.time, 450);
    EXPECT_EQ(role->soulConfig.type, SoulType::帝境后期);
    EXPECT_EQ(role->constitutionConfig.type, ConstitutionType::普通);

    const auto sect =
        JsonReader::Parse<std::shared_ptr<SectConfig>>(R"({"cave":{"grade":4,"gettime":"2026/1/2"}})", "json/Sect");
    ASSERT_NE(sect->cave, nullptr);
    EXPECT_EQ(sect->cave->grade, 4);
    EXPECT_EQ(sect->cave->gettime, "2026/1/2");
    // The cave is held by pointer, so null is accepted and leaves it empty. A nested record held
    // by value, such as the enemy of a challenge, refuses null.
    EXPECT_EQ(JsonReader::Parse<std::shared_ptr<SectConfig>>(R"({"cave":null})", "json/Sect")->cave, nullptr);
}

// A null inside a list keeps its place as an entry without a value, so the list still has two
// entries and later positions do not shift.
TEST(JsonReaderTest, NullTextIsKeptApartFromTheEmptyText) {
    const auto maps = JsonReader::Parse<Maps>(R"([{"id":null,"name":"","enemynames":["狼",null]}])", "json/Map");
    EXPECT_EQ(maps[0].id, std::nullopt);
    EXPECT_EQ(maps[0].name, std::string());
    ASSERT_EQ(maps[0].enemynames.size(), 2u);
    EXPECT_EQ(maps[0].enemynames[0], "狼");
    EXPECT_EQ(maps[0].enemynames[1], std::nullopt);
}

// The largest 64-bit value would change if it passed through a double, so it must be read as an
// integer. An enumeration number without a member is kept as it is, not refused.
TEST(JsonReaderTest, WideIntegersAndEnumerationValuesOutsideTheMembers) {
    const auto role = JsonReader::Parse<std::shared_ptr<RoleConfig>>(
        R"({"nowep":-9000000000,"accumulation":9223372036854775807,"stateConfig":{"type":99}})", "json/Role");
    EXPECT_EQ(role->nowep, -9000000000LL);
    EXPECT_EQ(role->accumulation, INT64_MAX);
    EXPECT_EQ(static_cast<int32_t>(role->stateConfig.type), 99);
}

// Messages are compared whole, so any change of wording must be made here too. Records count from
// 0 and nested keys are joined by a dot. Nothing is converted to fit: 1.5 is not cut, 1 is not
// taken for true, and 2147483648, one past the 32-bit limit, is refused instead of wrapping.
TEST(JsonReaderTest, AWrongTypeNamesTheSourceTheRecordAndTheKey) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"([{},{"id":"b","gold":"many"}])",
         R"(json/Challenge: record 1, key "gold": expected a 32-bit integer, found "many")"},
        {R"([{"enemy":{"hp":1.5}}])",
         R"(json/Challenge: record 0, key "enemy.hp": expected a 32-bit integer, found 1.5)"},
        {R"([{"gold":2147483648}])",
         R"(json/Challenge: record 0, key "gold": expected a 32-bit integer, found 2147483648)"},
        {R"([{"isunlock":1}])", R"(json/Challenge: record 0, key "isunlock": expected true or false, found 1)"},
        {R"([{"id":5}])", R"(json/Challenge: record 0, key "id": expected a text or null, found 5)"},
        {R"([{"enemy":null}])", R"(json/Challenge: record 0, key "enemy": expected an object, found null)"},
        {R"([null])", R"(json/Challenge: record 0: expected an object, found null)"},
        {R"({"id":"a"})", R"(json/Challenge: expected an array, found object)"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadError<Challenges>(c.text, "json/Challenge"), c.message) << c.text;
}

// A single record has no record number in its message, only the key path. List entries appear as
// an index from 0, so the second name is enemynames[1].
TEST(JsonReaderTest, AWrongTypeInsideARecordNamesTheKeyPath) {
    EXPECT_EQ(ReadError<std::shared_ptr<RoleConfig>>(R"({"stateConfig":{"range":"x"}})", "one.txt"),
              R"(one.txt: key "stateConfig.range": expected a 32-bit integer, found "x")");
    EXPECT_EQ(ReadError<Maps>(R"([{"enemynames":["a",3]}])", "json/Map"),
              R"(json/Map: record 0, key "enemynames[1]": expected a text or null, found 3)");
}

TEST(JsonReaderTest, MalformedTextNamesTheSourceAndTheLine) {
    const std::string message = ReadError<Maps>("[\n  {\"id\": \"a\",}\n]", "json/Map");
    EXPECT_EQ(message.rfind("json/Map: malformed JSON: ", 0), 0u) << message;
    EXPECT_NE(message.find("line 2"), std::string::npos) << message;
}

// Null in place of the whole list is accepted, whereas null in place of a record inside a list is
// an error.
TEST(JsonReaderTest, ATopLevelNullListIsEmpty) { EXPECT_TRUE(JsonReader::Parse<Maps>("null", "json/Map").empty()); }
