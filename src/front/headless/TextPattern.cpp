/*
 * Matches a small regular expression language against UTF-8 text, working on characters rather
 * than bytes. Compiler parses the pattern by recursive descent into a tree of Nodes, then flattens
 * it into steps_ joined by index, with the character classes kept apart in classes_. SearchIn
 * follows every possible path through the steps at once, one character at a time, so it never
 * backtracks and its work grows with the text's length times the pattern's size. The constructor
 * does all the compiling and throws std::invalid_argument for a pattern it cannot take; SearchIn
 * only reads the result.
 */
#include "front/headless/TextPattern.h"

#include <stdexcept>

#include "engine/TextExcerpt.h"

namespace {

constexpr uint32_t kUnbounded = UINT32_MAX;
// A counted repeat is written out as that many copies of its body, so the count needs a ceiling.
// Nested counts multiply, as in (a{1000}){1000}, and are held back by kMostSteps in Add.
constexpr uint32_t kMostRepeat = 1000;

// The characters of UTF-8 text; a byte that starts no well-formed character stands for itself
// among values no character has, so it matches only itself.
std::vector<uint32_t> Characters(std::string_view text) {
    std::vector<uint32_t> characters;
    characters.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<uint8_t>(text[at]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // The lead byte gives its low bits and each later byte six more: C3 A9 is (3 << 6) | 0x29
        // = 0xE9.
        uint32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool whole = length > 0 && at + length <= text.size();
        for (size_t i = 1; whole && i < length; ++i) {
            const auto next = static_cast<uint8_t>(text[at + i]);
            whole = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        if (!whole) {
            // The last code point is 0x10FFFF, so these values cannot collide with one. Only one
            // byte is consumed, and the next is tried as a new lead.
            characters.push_back(0x110000u + lead);
            ++at;
            continue;
        }
        characters.push_back(point);
        at += length;
    }
    return characters;
}

}  // namespace

bool TextPattern::Class::Holds(uint32_t c) const {
    bool inside = false;
    for (const Range& range : ranges) inside = inside || (c >= range.low && c <= range.high);
    return inside != negated;
}

// Reads the pattern into a tree and writes the tree out as the matcher's steps.
class TextPattern::Compiler {
public:
    Compiler(std::string_view pattern, TextPattern& into) : pattern_(pattern), text_(Characters(pattern)), into_(into) {
        if (text_.size() > kMostCharacters)
            throw std::invalid_argument("a pattern of " + std::to_string(text_.size()) + " characters; at most " +
                                        std::to_string(kMostCharacters));
    }

    void Compile() {
        const Node tree = Alternatives(0);
        // The parser stops early only at a ) that no group is waiting for.
        if (at_ < text_.size()) Fail("an unmatched )");
        Emit(tree);
        // Match comes last, so every other step has a successor and SearchIn can use at + 1
        // without a check.
        Add({Op::Match});
    }

private:
    enum class Kind { Char, Any, Class, Start, End, Sequence, Either, Repeat };
    // value is a character for Char and an index into classes_ for Class; least and most are for
    // Repeat, whose one part is its body.
    struct Node {
        Kind kind;
        uint32_t value = 0;
        uint32_t least = 0, most = 0;
        std::vector<Node> parts;
    };

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::invalid_argument("pattern /" + engine::TextExcerpt::Of(pattern_, 80) + "/: " + what +
                                    " at character " + std::to_string(at_ + 1));
    }

    bool More() const { return at_ < text_.size(); }
    uint32_t Peek() const { return text_[at_]; }
    bool Take(uint32_t c) {
        if (!More() || Peek() != c) return false;
        ++at_;
        return true;
    }

    Node Alternatives(size_t depth) {
        // Checked on entry, before recursing further, so the limit bounds the stack used here and
        // in Emit, which follows the same nesting.
        if (depth > kMostNesting) Fail("groups nested deeper than " + std::to_string(kMostNesting));
        Node either{Kind::Either};
        // An alternative may be empty: "a|" also matches the empty text. A lone one is returned
        // unwrapped, so an Either that reaches Emit has at least two parts.
        either.parts.push_back(Sequence(depth));
        while (Take('|')) either.parts.push_back(Sequence(depth));
        return either.parts.size() == 1 ? std::move(either.parts.front()) : either;
    }

    Node Sequence(size_t depth) {
        Node sequence{Kind::Sequence};
        // Stops at | and ) without consuming them; Alternatives and the group in Atom do that.
        // Atom is thereby entered only with a character left to read.
        while (More() && Peek() != '|' && Peek() != ')') {
            Node atom = Atom(depth);
            sequence.parts.push_back(Quantified(std::move(atom)));
        }
        return sequence;
    }

    Node Quantified(Node atom) {
        uint32_t least = 0, most = 0;
        if (Take('*')) {
            most = kUnbounded;
        } else if (Take('+')) {
            least = 1;
            most = kUnbounded;
        } else if (Take('?')) {
            most = 1;
        } else if (More() && Peek() == '{' && Bounds(least, most)) {
        } else {
            return atom;
        }
        // Refuses a bare ^ or $; a group around one, as in (^)*, arrives as a Sequence and passes,
        // and SearchIn copes with a loop whose body takes no character.
        if (atom.kind == Kind::Start || atom.kind == Kind::End) Fail("nothing to repeat");
        Take('?');  // a lazy repeat matches where the greedy one does
        if (More() && (Peek() == '*' || Peek() == '+' || Peek() == '?' || Peek() == '{')) Fail("a repeat of a repeat");
        Node repeat{Kind::Repeat};
        repeat.least = least;
        repeat.most = most;
        repeat.parts.push_back(std::move(atom));
        return repeat;
    }

    // "{n}", "{n,}" or "{n,m}"; anything else leaves the brace to be read as itself.
    bool Bounds(uint32_t& least, uint32_t& most) {
        const size_t start = at_;
        ++at_;
        const auto number = [this](uint32_t& into) {
            const size_t first = at_;
            uint64_t value = 0;
            while (More() && Peek() >= '0' && Peek() <= '9')
                value = std::min<uint64_t>(value * 10 + (text_[at_++] - '0'), UINT32_MAX);
            into = static_cast<uint32_t>(value);
            return at_ > first;
        };
        if (number(least)) {
            most = least;
            if (Take(',')) {
                if (!number(most)) most = kUnbounded;
            }
            if (Take('}')) {
                if (least > kMostRepeat || (most != kUnbounded && most > kMostRepeat))
                    Fail("a repeat count above " + std::to_string(kMostRepeat));
                if (most < least) Fail("a repeat count out of order");
                return true;
            }
        }
        // Back to the brace, undoing the digits read so far: in "a{2x" the next Atom gets the {,
        // not the x.
        at_ = start;
        return false;
    }

    Node Atom(size_t depth) {
        const uint32_t c = text_[at_++];
        switch (c) {
            case '(': {
                // Groups are only for precedence: nothing is captured, so ( and (?: give the same
                // tree.
                if (Take('?')) {
                    if (!Take(':')) Fail("lookarounds and named groups are not supported");
                }
                Node inner = Alternatives(depth + 1);
                if (!Take(')')) Fail("a ( without its )");
                return inner;
            }
            case '.': {
                Node any{Kind::Any};
                return any;
            }
            case '^': return Node{Kind::Start};
            case '$': return Node{Kind::End};
            case '[': return ClassNode();
            case '\\': return Escape();
            case '*':
            case '+':
            case '?': --at_; Fail("nothing to repeat");
            default: return Node{Kind::Char, c};
        }
    }

    Node CharacterClass(std::vector<Range> ranges, bool negated) {
        // Stored while parsing, so when Emit copies a repeated body the copies share one class by
        // its index.
        into_.classes_.push_back({std::move(ranges), negated});
        return Node{Kind::Class, static_cast<uint32_t>(into_.classes_.size() - 1)};
    }

    static std::vector<Range> Shorthand(uint32_t letter) {
        // Setting bit 0x20 folds case, so D (0x44) and d (0x64) share ranges; the caller decides
        // on negation. The default stands for s, which holds only for letters that passed
        // IsShorthand.
        switch (letter | 0x20) {
            case 'd': return {{'0', '9'}};
            case 'w': return {{'0', '9'}, {'A', 'Z'}, {'a', 'z'}, {'_', '_'}};
            default:
                return {{'\t', '\r'},     {' ', ' '},       {0xA0, 0xA0},     {0x1680, 0x1680}, {0x2000, 0x200A},
                        {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}, {0xFEFF, 0xFEFF}};
        }
    }

    static bool IsShorthand(uint32_t c) { return c == 'd' || c == 'D' || c == 'w' || c == 'W' || c == 's' || c == 'S'; }

    // The character an escape stands for; shorthands and references are handled by the callers.
    uint32_t EscapedCharacter(uint32_t c) {
        switch (c) {
            case 'n': return '\n';
            case 't': return '\t';
            case 'r': return '\r';
            case 'f': return '\f';
            case 'v': return '\v';
            case '0': return 0;
            default:
                // Other letters and digits are refused rather than matched as themselves, so \q is
                // an error while \. is a full stop.
                if ((c >= '1' && c <= '9') || c == 'b' || c == 'B' || c == 'x' || c == 'u' || c == 'c' || c == 'k' ||
                    (c < 0x80 && ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')))
                    Fail(std::string("the escape \\") + static_cast<char>(c) + " is not supported");
                return c;
        }
    }

    Node Escape() {
        if (!More()) Fail("a \\ at the end");
        const uint32_t c = text_[at_++];
        if (IsShorthand(c)) return CharacterClass(Shorthand(c), c < 'a');
        return Node{Kind::Char, EscapedCharacter(c)};
    }

    Node ClassNode() {
        const bool negated = Take('^');
        std::vector<Range> ranges;
        bool first = true;
        while (true) {
            if (!More()) Fail("a [ without its ]");
            // A ] in first place is an ordinary member, also after ^, so []a] holds ] and a, and
            // no class is empty.
            if (Peek() == ']' && !first) break;
            first = false;
            uint32_t low = text_[at_++];
            if (low == '\\') {
                if (!More()) Fail("a \\ at the end");
                const uint32_t e = text_[at_++];
                if (IsShorthand(e)) {
                    if (e < 'a') Fail("a negated shorthand inside a class is not supported");
                    for (const Range& range : Shorthand(e)) ranges.push_back(range);
                    continue;
                }
                low = e == 'b' ? '\b' : EscapedCharacter(e);
            }
            uint32_t high = low;
            // A hyphen right before the ] is a member of its own: [a-] holds a and -.
            if (at_ + 1 < text_.size() && Peek() == '-' && text_[at_ + 1] != ']') {
                ++at_;
                high = text_[at_++];
                if (high == '\\') {
                    if (!More()) Fail("a \\ at the end");
                    high = EscapedCharacter(text_[at_++]);
                }
                if (high < low) Fail("a class range out of order");
            }
            ranges.push_back({low, high});
        }
        ++at_;
        return CharacterClass(std::move(ranges), negated);
    }

    // Returns the index, which stays valid while steps_ grows; a reference would not.
    size_t Add(Step step) {
        if (into_.steps_.size() >= kMostSteps) Fail("a pattern too large to match");
        into_.steps_.push_back(step);
        return into_.steps_.size() - 1;
    }

    void Emit(const Node& node) {
        switch (node.kind) {
            case Kind::Char: Add({Op::Char, node.value}); return;
            case Kind::Any: Add({Op::Any}); return;
            case Kind::Class: Add({Op::Class, node.value}); return;
            case Kind::Start: Add({Op::Start}); return;
            case Kind::End: Add({Op::End}); return;
            case Kind::Sequence:
                for (const Node& part : node.parts) Emit(part);
                return;
            // For a|b: 0 Split to 1 or 3, 1 Char a, 2 Jump to 4, 3 Char b, 4 what follows. The
            // jumps are filled in at the end, once that place is known.
            case Kind::Either: {
                std::vector<size_t> jumps;
                for (size_t i = 0; i + 1 < node.parts.size(); ++i) {
                    const size_t split = Add({Op::Split});
                    into_.steps_[split].next = split + 1;
                    Emit(node.parts[i]);
                    jumps.push_back(Add({Op::Jump}));
                    into_.steps_[split].other = into_.steps_.size();
                }
                Emit(node.parts.back());
                for (size_t jump : jumps) into_.steps_[jump].next = into_.steps_.size();
                return;
            }
            case Kind::Repeat: EmitRepeat(node); return;
        }
    }

    void EmitRepeat(const Node& node) {
        const Node& body = node.parts.front();
        for (uint32_t i = 0; i < node.least; ++i) Emit(body);
        if (node.most == kUnbounded) {
            // a{2,} becomes two copies, then 2 Split to 3 or 5, 3 Char a, 4 Jump to 2.
            const size_t split = Add({Op::Split});
            into_.steps_[split].next = split + 1;
            Emit(body);
            const size_t jump = Add({Op::Jump});
            into_.steps_[jump].next = split;
            into_.steps_[split].other = into_.steps_.size();
            return;
        }
        // a{1,3} becomes 0 Char a, 1 Split to 2 or 5, 2 Char a, 3 Split to 4 or 5, 4 Char a: each
        // optional copy can be left out by going straight to the end.
        std::vector<size_t> splits;
        for (uint32_t i = node.least; i < node.most; ++i) {
            const size_t split = Add({Op::Split});
            into_.steps_[split].next = split + 1;
            splits.push_back(split);
            Emit(body);
        }
        for (size_t split : splits) into_.steps_[split].other = into_.steps_.size();
    }

    std::string_view pattern_;
    std::vector<uint32_t> text_;
    size_t at_ = 0;
    TextPattern& into_;
};

TextPattern::TextPattern(std::string_view pattern) { Compiler(pattern, *this).Compile(); }

bool TextPattern::SearchIn(std::string_view text) const {
    const std::vector<uint32_t> characters = Characters(text);
    const size_t count = characters.size();
    // The generation at which each step was last put on a list, so a step joins a list once.
    std::vector<size_t> seen(steps_.size(), SIZE_MAX);
    std::vector<size_t> current, following, pending;
    // Follows the steps that take no character and lists those that do, plus Match. The mark in
    // seen also ends loops such as (a*)*, whose body can be empty.
    const auto add = [&](std::vector<size_t>& list, size_t start, size_t position) {
        pending.push_back(start);
        while (!pending.empty()) {
            const size_t at = pending.back();
            pending.pop_back();
            if (seen[at] == position) continue;
            seen[at] = position;
            const Step& step = steps_[at];
            switch (step.op) {
                case Op::Jump: pending.push_back(step.next); break;
                case Op::Split:
                    pending.push_back(step.other);
                    pending.push_back(step.next);
                    break;
                case Op::Start:
                    if (position == 0) pending.push_back(at + 1);
                    break;
                case Op::End:
                    if (position == count) pending.push_back(at + 1);
                    break;
                default: list.push_back(at);
            }
        }
    };
    // Runs once past the last character, where $ and Match can still hold. Searching for ab in
    // xab: at 1 step 0 takes a, at 2 step 1 takes b, at 3 Match is listed.
    for (size_t position = 0; position <= count; ++position) {
        // Starting afresh at each position lets a match begin anywhere; steps already carried over
        // from the previous character are not listed twice.
        add(current, 0, position);
        following.clear();
        for (const size_t at : current) {
            const Step& step = steps_[at];
            if (step.op == Op::Match) return true;
            if (position == count) continue;
            const uint32_t c = characters[position];
            const bool takes = step.op == Op::Char  ? c == step.value
                               : step.op == Op::Any ? c != '\n' && c != '\r' && c != 0x2028 && c != 0x2029
                                                    : classes_[step.value].Holds(c);
            if (takes) add(following, at + 1, position + 1);
        }
        // following was filled under position + 1, which is the next round's generation, so its
        // marks in seen stay true.
        current.swap(following);
    }
    return false;
}
