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

// Thrown from the reader to end a parse that went too deep.
struct TooDeep {};

// The library's own reader of a whole value, watching as it reads how deep the arrays and objects
// stand inside one another and which keys each object holds, innermost last.
class WatchedReader : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    WatchedReader(Json& result, std::vector<std::string>* duplicates)
        : json_sax_dom_parser(result, true), duplicates_(duplicates) {}

    bool start_object(std::size_t elements) {
        Enter();
        keys_.emplace_back();
        return json_sax_dom_parser::start_object(elements);
    }
    bool end_object() {
        keys_.pop_back();
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t elements) {
        Enter();
        return json_sax_dom_parser::start_array(elements);
    }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }
    bool key(std::string& name) {
        if (!keys_.back().insert(name).second && duplicates_) duplicates_->push_back(TextExcerpt::Of(name, 40));
        return json_sax_dom_parser::key(name);
    }

private:
    void Enter() {
        if (depth_++ >= JsonText::kMostDepth) throw TooDeep{};
    }

    std::vector<std::string>* duplicates_;
    std::vector<std::set<std::string, std::less<>>> keys_;
    size_t depth_ = 0;
};

}  // namespace

Json JsonText::Parse(std::string_view text, std::vector<std::string>* duplicates) {
    try {
        Json result;
        WatchedReader reader(result, duplicates);
        Json::sax_parse(text.begin(), text.end(), &reader);
        return result;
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
