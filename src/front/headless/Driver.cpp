/*
 * Runs text commands against a scene and answers each with one line of JSON. Serve reads the
 * lines, Execute turns a thrown exception into a reply with "ok" false, and Run finds the
 * command's handler in a table. Handlers throw to refuse a command, and those that change the
 * scene read their arguments first, so a malformed line changes nothing. Among the commands,
 * `wait` and `frame` tick the scene.
 */
#include "front/headless/Driver.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <type_traits>

#include "engine/Application.h"
#include "engine/BackgroundWork.h"
#include "engine/MainThread.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Layout.h"
#include "engine/Random.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "engine/TextExcerpt.h"
#include "front/headless/Selector.h"
#include "game/config/DetachedCopy.h"
#include "game/config/SaveFile.h"
#include "game/config/UserConfig.h"
#include "game/manager/PoolManager.h"
#include "engine/Guarded.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

using Json = nlohmann::ordered_json;

Json Ok() { return Json{{"ok", true}}; }

// The whole word has to be the number: "12x" is refused, as is a value too large for the type. An
// unsigned type refuses a minus sign too.
template <class Number>
Number ParseNumber(const std::string& word, std::string_view what) {
    Number value{};
    bool whole = false;
    if constexpr (std::is_floating_point_v<Number>) {
        // What from_chars takes, through strtod (the browser's C++ library has no floating-point
        // from_chars): a plain decimal number, no sign "+", no space, no hexadecimal.
        const bool plain =
            !word.empty() && word.front() != '+' && word.find_first_of(" \t\n\r\f\vxXpP") == std::string::npos;
        char* end = nullptr;
        // strtod sets errno on a range error but does not clear it on success, so an older error
        // would spoil a good number. With it cleared, "1e999" is refused for its range.
        errno = 0;
        value = std::strtod(word.c_str(), &end);
        whole = plain && errno == 0 && end == word.c_str() + word.size();
    } else {
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        whole = error == std::errc() && end == word.data() + word.size();
    }
    if (!whole)
        throw std::invalid_argument("not a " + std::string(what) + ": \"" + engine::TextExcerpt::Of(word) + "\"");
    return value;
}

// The most game time one `wait` or `frame` may advance: a day.
constexpr int kMostSeconds = 86'400;

// A finite number of seconds from 0 to a day, for `wait` and `frame`.
double ParseSeconds(const std::string& word) {
    const double seconds = ParseNumber<double>(word, "number of seconds");
    // "nan" and "inf" get through strtod as whole words, so they have to be caught here; NaN would
    // also pass both comparisons.
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument("not a number of seconds from 0 up: " + engine::TextExcerpt::Of(word));
    if (seconds > kMostSeconds)
        throw std::invalid_argument("too long: " + engine::TextExcerpt::Of(word) + " seconds; at most " +
                                    std::to_string(kMostSeconds) + " (one day of game time) at a time");
    return seconds;
}

Json ColorJson(const engine::Color& color) { return Json::array({color.r, color.g, color.b, color.a}); }

}  // namespace

// A refused command leaves the driver ready for the next one, with the exception's message as the
// reply's error.
Driver::Reply Driver::Execute(std::string_view text) {
    try {
        CommandLine line(text);
        return Run(line);
    } catch (const std::exception& error) {
        return Reply{Json{{"ok", false}, {"error", error.what()}}};
    }
}

// Built once, on the first call. A handler can be reached only through its entry here.
const std::map<std::string, Driver::Handler, std::less<>>& Driver::Commands() {
    static const std::map<std::string, Handler, std::less<>> commands = {
        {"tap", &Driver::Tap},
        {"type", &Driver::Type},
        {"wait", &Driver::Wait},
        {"frame", &Driver::Frame},
        {"text", &Driver::ReadText},
        {"active", &Driver::ReadActive},
        {"color", &Driver::ReadColor},
        {"gauge", &Driver::ReadGauge},
        {"count", &Driver::ReadCount},
        {"rect", &Driver::ReadRect},
        {"messages", &Driver::ReadMessages},
        {"profile", &Driver::ReadProfile},
        {"pause", &Driver::Pause},
        {"resume", &Driver::Resume},
        {"seed", &Driver::Seed},
        {"screenshot", &Driver::Screenshot},
        {"quit", &Driver::Quit},
    };
    return commands;
}

Driver::Reply Driver::Run(CommandLine& line) {
    const std::string& command = line.command();
    if (command.empty()) throw std::invalid_argument("empty command");
    const auto found = Commands().find(command);
    if (found == Commands().end()) throw std::invalid_argument("unknown command: " + engine::TextExcerpt::Of(command));
    return (this->*found->second)(line);
}

// Checks for leftover words before the selector is used, so a line with too many arguments fails
// before anything is looked up.
std::string Driver::OnlySelector(CommandLine& line) {
    std::string selector = line.Word("selector");
    line.End();
    return selector;
}

// Clicks the button directly, not through a pointer press, so whether something else lies over it
// is not asked. Only a button active in the hierarchy is accepted.
Driver::Reply Driver::Tap(CommandLine& line) {
    const std::string selector = OnlySelector(line);
    auto& button = ComponentOf<engine::Button>(selector, "button");
    if (!button.gameObject().activeInHierarchy())
        throw std::invalid_argument(engine::TextExcerpt::Of(selector) + " is not active");
    // Background work under way is awaited first, so that the click does not race with it.
    engine::BackgroundWork::AwaitInFlight();
    // The rest of the tap that waited on the network date comes before its reply, as game time stands.
    const auto tap = [&button] {
        button.Click();
        engine::MainThread::SettleAnswers();
    };
    // Only here is the reply's second value given as true, which sets an error from the game's own
    // code apart from a command that was refused.
    if (const auto error = engine::Guarded(tap)) return Reply{Json{{"ok", false}, {"error", *error}}, true};
    return Reply{Ok()};
}

// Takes the rest of the line as text, spaces included, so there is no End to call. With nothing
// after the selector the field is given an empty text.
Driver::Reply Driver::Type(CommandLine& line) {
    const std::string selector = line.Word("selector");
    auto& field = ComponentOf<engine::InputField>(selector, "input field");
    engine::BackgroundWork::AwaitInFlight();
    field.SetText(CommandLine::Unescape(line.Rest()));
    return Reply{Ok()};
}

Driver::Reply Driver::Wait(CommandLine& line) {
    const double seconds = ParseSeconds(line.Word("seconds"));
    line.End();
    Advance(seconds);
    return Reply{Ok()};
}

// Makes one tick of the given length, however long: `frame 0.5` ticks once, where `wait 0.5` ticks
// 30 times. `frame 0` still ticks, `wait 0` does not.
Driver::Reply Driver::Frame(CommandLine& line) {
    const double seconds = ParseSeconds(line.Word("seconds"));
    line.End();
    scene_.Tick(static_cast<float>(seconds));
    return Reply{Ok()};
}

Driver::Reply Driver::ReadText(CommandLine& line) {
    const std::string selector = OnlySelector(line);
    engine::GameObject& object = Object(selector);
    // The input field is asked first, so an object with both a field and a label answers with the
    // field's text.
    if (const auto* field = object.GetComponent<engine::InputField>())
        return Reply{{{"ok", true}, {"text", field->text()}}};
    if (const auto* label = object.GetComponent<engine::Text>()) return Reply{{{"ok", true}, {"text", label->text}}};
    throw std::invalid_argument(engine::TextExcerpt::Of(selector) + " shows no text");
}

Driver::Reply Driver::ReadActive(CommandLine& line) {
    return Reply{{{"ok", true}, {"active", Object(OnlySelector(line)).activeInHierarchy()}}};
}

Driver::Reply Driver::ReadColor(CommandLine& line) {
    const std::string selector = OnlySelector(line);
    engine::GameObject& object = Object(selector);
    // A label's colour goes before an image's when the object has both.
    if (const auto* label = object.GetComponent<engine::Text>())
        return Reply{{{"ok", true}, {"color", ColorJson(label->color)}}};
    if (const auto* image = object.GetComponent<engine::Image>())
        return Reply{{{"ok", true}, {"color", ColorJson(image->color)}}};
    throw std::invalid_argument(engine::TextExcerpt::Of(selector) + " has no colour");
}

Driver::Reply Driver::ReadGauge(CommandLine& line) {
    return Reply{{{"ok", true}, {"gauge", ComponentOf<engine::Scrollbar>(OnlySelector(line), "gauge").size}}};
}

// Asks the selector itself and not Object, which would throw when nothing matches.
Driver::Reply Driver::ReadCount(CommandLine& line) {
    return Reply{{{"ok", true}, {"count", Selector(OnlySelector(line)).Count(scene_.root())}}};
}

Driver::Reply Driver::ReadRect(CommandLine& line) {
    engine::GameObject& object = Object(OnlySelector(line));
    // Arranged before the rectangle is read, so that it takes in changes made since the last
    // layout.
    engine::Layout::Arrange(scene_.root());
    const engine::Rect box = engine::Layout::CanvasRect(object);
    return Reply{{{"ok", true}, {"rect", Json::array({box.x, box.y, box.w, box.h})}}};
}

Driver::Reply Driver::ReadMessages(CommandLine& line) {
    line.End();
    PoolManager* pool = PoolManager::Instance();
    // Reported as an error reply, since the pool would otherwise be used through a null pointer.
    if (!pool) throw std::runtime_error("no message pool in the scene");
    return Reply{{{"ok", true}, {"messages", pool->TakeSentTexts()}}};
}

std::shared_ptr<UserInfo> Driver::Profile() { return DetachedCopy::Of(UserConfig::Instance().GetUserInfo()); }

Driver::Reply Driver::ReadProfile(CommandLine& line) {
    line.End();
    // The save text is parsed again so that the profile sits in the reply as nested JSON and not
    // as one quoted string.
    return Reply{{{"ok", true}, {"profile", Json::parse(SaveFile::ToJsonText(UserConfig::Instance().GetUserInfo()))}}};
}

Driver::Reply Driver::Pause(CommandLine& line) {
    line.End();
    engine::BackgroundWork::AwaitInFlight();
    engine::Application::Pause(true);
    return Reply{Ok()};
}

Driver::Reply Driver::Resume(CommandLine& line) {
    line.End();
    engine::BackgroundWork::AwaitInFlight();
    engine::Application::Pause(false);
    return Reply{Ok()};
}

// The number is parsed and the line checked before the generator is touched, so a bad line leaves
// its sequence as it was. Seeds run from 0 to the largest 64-bit value.
Driver::Reply Driver::Seed(CommandLine& line) {
    const auto seed = ParseNumber<uint64_t>(line.Word("seed"), "seed");
    line.End();
    engine::Random::Seed(seed);
    return Reply{Ok()};
}

Driver::Reply Driver::Screenshot(CommandLine& line) {
    // The rest of the line is the file name, so a path may hold spaces.
    const std::string png = line.Rest();
    if (png.empty()) throw std::invalid_argument("screenshot: missing file");
    // Calling an empty std::function would throw an error that says nothing about the cause.
    if (!screenshot_) throw std::runtime_error("screenshot: no renderer in this build");
    screenshot_(scene_, png);
    return Reply{Ok()};
}

Driver::Reply Driver::Quit(CommandLine& line) {
    line.End();
    // Only raises the flag: Serve still writes this command's reply and stops before reading
    // another line.
    quitting_ = true;
    return Reply{Ok()};
}

// Never returns without an object: no match throws, and Execute makes that the reply.
engine::GameObject& Driver::Object(const std::string& selector) {
    engine::GameObject* object = Selector(selector).Find(scene_.root());
    if (!object) throw std::invalid_argument("nothing matches " + engine::TextExcerpt::Of(selector));
    return *object;
}

// `kind` serves only the message; T decides which component is looked for.
template <class T>
T& Driver::ComponentOf(const std::string& selector, std::string_view kind) {
    T* component = Object(selector).GetComponent<T>();
    if (!component) throw std::invalid_argument(engine::TextExcerpt::Of(selector) + " is not a " + std::string(kind));
    return *component;
}

// Splits the time into whole frames and one shorter tick for what is left: 0.04 seconds makes two
// frames and a tick of about 0.0067.
void Driver::Advance(double seconds) {
    // The small addition keeps a quotient that rounding left just under a whole number, such as
    // 2.9999999999 for 3, from losing a frame.
    const auto frames = static_cast<int64_t>(std::floor(seconds / kFrameSeconds + 1e-9));
    for (int64_t i = 0; i < frames; ++i) SettledTick(kFrameSeconds);
    const double rest = seconds - frames * kFrameSeconds;
    // After whole frames the rest may be a rounding error, even a negative one, which gets no
    // tick.
    if (rest > 1e-9) SettledTick(rest);
}

// Waits ahead of every tick and not once per command, since a frame may itself start background
// work that the next one should find done.
void Driver::SettledTick(double seconds) {
    engine::BackgroundWork::AwaitInFlight();
    scene_.Tick(static_cast<float>(seconds));
}

// Ends at `quit` or when the input does. Each reply is flushed at once, because a program at the
// other end of a pipe may wait for it before sending its next command.
void Driver::Serve(std::istream& in, std::ostream& out) {
    std::string line;
    while (!quitting_ && std::getline(in, line)) out << Dump(Execute(line).json) << '\n' << std::flush;
}

// An indent of -1 keeps the reply on one line, as the protocol needs. Bytes that are not valid
// UTF-8 are replaced; the default is to throw, and in Serve that would happen outside Execute's
// try block and end the loop.
std::string Driver::Dump(const nlohmann::ordered_json& reply) {
    return reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
