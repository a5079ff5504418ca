#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The pattern of a scenario's expect-match: the common part of ECMAScript regular expressions
// (literals and escapes, ., classes, \d \w \s and their negations, groups, |, * + ? {n,m} and
// their lazy forms, ^ and $), matched by character and searched in the text. The matcher runs
// all ways through the pattern side by side, so its time grows with the pattern times the text
// and never explodes, and the pattern's nesting and size are bounded; backreferences and
// lookarounds are refused. The scenario runner uses it.
class TextPattern {
public:
    static constexpr size_t kMostCharacters = 2000;
    static constexpr size_t kMostNesting = 50;
    static constexpr size_t kMostSteps = 20000;

    // Throws std::invalid_argument saying what is wrong with the pattern and where.
    explicit TextPattern(std::string_view pattern);

    // Whether the pattern matches somewhere in `text`.
    bool SearchIn(std::string_view text) const;

private:
    enum class Op : uint8_t { Char, Any, Class, Start, End, Split, Jump, Match };
    struct Step {
        Op op;
        uint32_t value = 0;  // the character, or the class's index
        size_t next = 0;     // Split and Jump: where to go (Split also goes to `other`)
        size_t other = 0;
    };
    struct Range {
        uint32_t low, high;
    };
    struct Class {
        std::vector<Range> ranges;
        bool negated = false;
        bool Holds(uint32_t c) const;
    };
    class Compiler;

    std::vector<Step> steps_;
    std::vector<Class> classes_;
};
