/*
 * Feeds the JSON reader texts that are too deep, broken or ambiguous and checks how it answers.
 * Refusals come as std::runtime_error with a bounded message, and repeated keys are reported
 * through an optional list while the text is still read. The helpers build nested texts of an
 * exact depth, so the limit is tested on both sides.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/JsonText.h"

namespace {

// Puts `inner` at the deepest level: depth 2 with brackets and "1" gives [[1]].
std::string Nested(size_t depth, char open, char close, const std::string& inner = "") {
    return std::string(depth, open) + inner + std::string(depth, close);
}

// Objects nested `depth` deep: {"a":{"a":...{}...}}.
std::string NestedObjects(size_t depth) {
    // Needs a depth of at least 1, since depth - 1 would wrap at zero. For 3 the loop opens two
    // objects, "{}" is the third and two braces close them: {"a":{"a":{}}}.
    std::string text;
    for (size_t i = 1; i < depth; ++i) text += "{\"a\":";
    return text + "{}" + std::string(depth - 1, '}');
}

TEST(JsonTextTest, NestingUpToTheLimitIsReadAndDeeperIsRefused) {
    const size_t limit = engine::JsonText::kMostDepth;
    const struct {
        const char* name;
        std::string text;
        bool read;
    } cases[] = {
        {"arrays at the limit", Nested(limit, '[', ']'), true},
        {"arrays one past", Nested(limit + 1, '[', ']'), false},
        {"objects at the limit", NestedObjects(limit), true},
        {"objects one past", NestedObjects(limit + 1), false},
        {"arrays 100k deep", Nested(100'000, '[', ']'), false},
        {"an unclosed 100k", std::string(100'000, '['), false},
        {"a value under arrays at the limit", Nested(limit, '[', ']', "1"), true},
    };
    // A plain value is no level of its own, so "1" inside arrays at the limit is still read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.read) {
            EXPECT_NO_THROW(engine::JsonText::Parse(c.text));
            continue;
        }
        try {
            engine::JsonText::Parse(c.text);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            // The unclosed text must give this message too, so the depth is checked on the way
            // down, before the missing brackets are noticed.
            EXPECT_EQ(std::string(error.what()), "nested deeper than " + std::to_string(limit) + " levels");
        }
    }
}

TEST(JsonTextTest, AMalformedTextIsRefusedWithAShortReason) {
    // Two of the texts run to millions of characters, so a reason quoting its input in full would
    // break the size check.
    for (const std::string& text :
         {std::string("{\"a\":"), "[1,2" + std::string(1'000'000, ' ') + "x" + std::string(1'000'000, 'y'),
          "\"" + std::string(5'000'000, 'z')}) {
        try {
            engine::JsonText::Parse(text);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            const std::string reason = error.what();
            EXPECT_EQ(reason.rfind("malformed JSON: ", 0), 0u) << reason.substr(0, 200);
            EXPECT_LT(reason.size(), 1000u);
        }
    }
}

TEST(JsonTextTest, KeysHeldTwiceInOneObjectAreNamedAndTheLastIsKept) {
    std::vector<std::string> duplicates;
    const nlohmann::json value =
        engine::JsonText::Parse(R"({"a":1,"b":{"a":2,"c":3,"c":4},"a":5,"d":[{"e":1},{"e":2}]})", &duplicates);
    // Repeats are listed as they are met: "c" inside "b" comes before the outer "a" returns. The
    // "a" inside "b" belongs to another object and does not count.
    EXPECT_EQ(duplicates, (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(value["a"], 5);
    EXPECT_EQ(value["b"]["c"], 4);
    EXPECT_EQ(value["d"][1]["e"], 2) << "the same key in two objects is no repeat";
}

}  // namespace
