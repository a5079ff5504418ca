#include "engine/JsonText.h"

#include <set>
#include <stdexcept>

#include "engine/TextExcerpt.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// The library's message without its "[json.exception...] " prefix.
std::string PlainMessage(const Json::exception& error) {
    std::string message = error.what();
    const size_t end = message.find("] ");
    if (message.rfind("[json.exception", 0) == 0 && end != std::string::npos) message.erase(0, end + 2);
    return message;
}

// Thrown from the parser's callback to end a parse that went too deep.
struct TooDeep {};

}  // namespace

Json JsonText::Parse(std::string_view text, std::vector<std::string>* duplicates) {
    // The keys seen so far in each object being read, innermost last.
    std::vector<std::set<std::string, std::less<>>> keys;
    const Json::parser_callback_t watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                if (static_cast<size_t>(depth) >= kMostDepth) throw TooDeep{};
                if (event == Json::parse_event_t::object_start) keys.emplace_back();
                break;
            case Json::parse_event_t::object_end: keys.pop_back(); break;
            case Json::parse_event_t::key:
                if (!keys.back().insert(parsed.get<std::string>()).second && duplicates)
                    duplicates->push_back(TextExcerpt::Of(parsed.get<std::string>(), 40));
                break;
            default: break;
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), watch);
    } catch (const TooDeep&) {
        throw std::runtime_error("nested deeper than " + std::to_string(kMostDepth) + " levels");
    } catch (const Json::exception& error) {
        // The library's message names the line and column where the text went wrong, or the
        // number that overflowed; the token it quotes may be any length.
        throw std::runtime_error("malformed JSON: " +
                                 TextExcerpt::Of(PlainMessage(error), 2 * TextExcerpt::kMostCharacters));
    }
}

}  // namespace engine
