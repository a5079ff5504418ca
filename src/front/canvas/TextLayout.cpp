/*
 * Lays out coloured text by cutting the runs into words, spaces and breaks and filling lines with
 * them in order. Wrap takes tokens from the front of a queue and puts back those that need another
 * try, while LineBuilder joins neighbours of one colour into pieces. FittingPixels runs the same
 * layout without a width limit to measure text at different sizes.
 */
#include "front/canvas/TextLayout.h"

#include <algorithm>
#include <deque>

namespace {

enum class TokenKind { Word, Space, Break };

struct Token {
    TokenKind kind;
    std::string text;
    engine::Color color;
};

// Bytes in a UTF-8 character, told from its first byte. A byte that cannot start one counts as 1,
// so the loops over text always move on.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Joins the payload bits of a character's bytes; the caller keeps `at` + `length` within the text.
// For E4 B8 AD the mask leaves 4 of the first byte, then 0x138 and 0x4E2D follow.
char32_t DecodeAt(std::string_view text, size_t at, size_t length) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (length == 1) return byte(0);
    char32_t c = byte(0) & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) c = (c << 6) | (byte(i) & 0x3F);
    return c;
}

// Chinese, Japanese and full-width characters stand alone: a line may break around each.
bool StandsAlone(char32_t c) { return c >= 0x2E80; }

// Matches a token that is the mark and nothing else; a full stop typed straight after a Latin word
// is already part of that word's token.
bool IsClosingPunctuation(std::string_view ch) {
    static constexpr std::string_view kClosing[] = {"，", "。", "！", "？", "、", "；", "：", "）",
                                                    "》", "」", "』", "】", "〉", "”",  "’",  "…",
                                                    ",",  ".",  "!",  "?",  ";",  ":",  ")"};
    return std::find(std::begin(kClosing), std::end(kClosing), ch) != std::end(kClosing);
}

std::deque<Token> Tokenize(const std::vector<engine::TextRun>& runs) {
    std::deque<Token> tokens;
    for (const engine::TextRun& run : runs) {
        const std::string_view text = run.text;
        // Starts afresh with each run, so a word that changes colour midway becomes two tokens,
        // each with its own colour.
        bool inWord = false;  // the last token is a word this character may extend
        for (size_t i = 0; i < text.size();) {
            // Cut to what is left, so text ending in the middle of a character is not read past
            // its end.
            const size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
            const char32_t c = DecodeAt(text, i, length);
            const std::string_view ch = text.substr(i, length);
            i += length;
            // Leaves no token, so "\r\n" makes one break. Skipping ahead also keeps tokens.back()
            // below from being read while the queue is empty.
            if (c == '\r') continue;
            if (c == '\n')
                tokens.push_back({TokenKind::Break, "", run.color});
            else if (c == ' ' || c == '\t')
                tokens.push_back({TokenKind::Space, " ", run.color});
            else if (inWord)
                tokens.back().text.append(ch);
            else
                tokens.push_back({TokenKind::Word, std::string(ch), run.color});
            inWord = tokens.back().kind == TokenKind::Word && !StandsAlone(c);
        }
    }
    return tokens;
}

// Splits a word too wide for any line into its characters.
std::vector<Token> Characters(const Token& word) {
    std::vector<Token> characters;
    for (size_t i = 0; i < word.text.size();) {
        const size_t length = std::min(SequenceLength(static_cast<unsigned char>(word.text[i])), word.text.size() - i);
        characters.push_back({TokenKind::Word, word.text.substr(i, length), word.color});
        i += length;
    }
    return characters;
}

// Fills the caller's vector, whose last element is the line being built. One line is there from
// the start, so width() and empty() have something to read and empty text yields one empty line.
class LineBuilder {
public:
    explicit LineBuilder(std::vector<TextLine>& lines) : lines_(lines) { lines_.emplace_back(); }

    int width() const { return lines_.back().width; }
    bool empty() const { return lines_.back().pieces.empty(); }

    void Add(const Token& token, int tokenWidth) {
        TextLine& line = lines_.back();
        // A piece's x is the line's width before it was added, so joining a token to the piece
        // before leaves x right.
        if (!line.pieces.empty() && line.pieces.back().color == token.color)
            line.pieces.back().text += token.text;
        else
            line.pieces.push_back({token.text, token.color, line.width});
        line.width += tokenWidth;
        // Only the latest token matters: a word sets this back to 0, and Break then cuts nothing.
        trailingSpace_ = token.kind == TokenKind::Space ? tokenWidth : 0;
        if (token.kind == TokenKind::Space) trailingSpaceBytes_ = token.text.size();
    }

    // Ends the line; a wrapped line drops the space it ended on.
    void Break(bool wrapped) {
        TextLine& line = lines_.back();
        if (wrapped && trailingSpace_ > 0) {
            std::string& last = line.pieces.back().text;
            last.erase(last.size() - trailingSpaceBytes_);
            // A space in a colour of its own was a whole piece, which would be left empty.
            if (last.empty()) line.pieces.pop_back();
            line.width -= trailingSpace_;
        }
        trailingSpace_ = 0;
        lines_.emplace_back();
    }

private:
    std::vector<TextLine>& lines_;
    int trailingSpace_ = 0;
    size_t trailingSpaceBytes_ = 0;
};

}  // namespace

// With 10 pixels a character and a limit of 60, "one two" breaks: "one" and the space take 40,
// "two" would make 70, and the first line ends 30 wide without its space.
std::vector<TextLine> TextLayout::Wrap(const std::vector<engine::TextRun>& runs, int maxWidth, const Measure& measure) {
    std::vector<TextLine> lines;
    LineBuilder line(lines);
    std::deque<Token> tokens = Tokenize(runs);
    bool afterWrap = false;
    while (!tokens.empty()) {
        Token token = std::move(tokens.front());
        tokens.pop_front();
        if (token.kind == TokenKind::Break) {
            line.Break(false);
            afterWrap = false;
            continue;
        }
        // Spaces at the start of a wrapped line go; those after an explicit break stay as
        // indentation.
        if (token.kind == TokenKind::Space && afterWrap && line.empty()) continue;
        const int tokenWidth = measure(token.text);
        const bool fits = maxWidth <= 0 || line.width() + tokenWidth <= maxWidth;
        // Spaces and closing marks join the line even past the limit, so a line's width may exceed
        // maxWidth by them.
        if (fits || token.kind == TokenKind::Space || IsClosingPunctuation(token.text)) {
            line.Add(token, tokenWidth);
            continue;
        }
        if (line.empty()) {
            const std::vector<Token> characters = Characters(token);
            if (characters.size() > 1) {
                // The characters return to the front in their order and are fitted one at a time.
                // A single character wider than the limit is added below instead, so the loop
                // ends.
                tokens.insert(tokens.begin(), characters.begin(), characters.end());
                continue;
            }
            line.Add(token, tokenWidth);
            continue;
        }
        line.Break(true);
        afterWrap = true;
        // The line is empty now, so on its next turn the word is placed or split, not wrapped
        // again.
        tokens.push_front(std::move(token));
    }
    return lines;
}

int TextLayout::FittingPixels(const std::vector<engine::TextRun>& runs, int maxWidth, int pixels, int smallest,
                              const MeasureAt& measureAt) {
    const auto widest = [&runs, &measureAt](int size) {
        int most = 0;
        for (const TextLine& line : Wrap(runs, 0, measureAt(size))) most = std::max(most, line.width);
        return most;
    };
    // These returns also ensure that `smallest` is at most `pixels` - 1, as the clamp below
    // requires.
    if (maxWidth <= 0 || smallest <= 0 || smallest >= pixels) return pixels;
    const int width = widest(pixels);
    // Past here the width exceeds a positive limit, so it can be divided by. At 40 pixels, 500
    // wide against 400, the search starts at 32.
    if (width <= maxWidth) return pixels;
    // Text grows about in proportion to its size: start there and step down to what fits.
    int size = std::clamp(pixels * maxWidth / width, smallest, pixels - 1);
    while (size > smallest && widest(size) > maxWidth) --size;
    return size;
}
