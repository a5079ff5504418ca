#include "front/headless/Driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Layout.h"
#include "engine/Random.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "front/headless/Selector.h"
#include "game/config/SaveFile.h"
#include "game/config/UserConfig.h"
#include "game/manager/PoolManager.h"
#include "engine/Guarded.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

using Json = nlohmann::ordered_json;

Json Ok() { return Json{{"ok", true}}; }

template <class Number>
Number ParseNumber(const std::string& word, std::string_view what) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        throw std::invalid_argument("not a " + std::string(what) + ": \"" + word + "\"");
    return value;
}

// The most game time one `wait` or `frame` may advance: a day.
constexpr int kMostSeconds = 86'400;

// A finite number of seconds from 0 to a day, for `wait` and `frame`.
double ParseSeconds(const std::string& word) {
    const double seconds = ParseNumber<double>(word, "number of seconds");
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument("not a number of seconds from 0 up: " + word);
    if (seconds > kMostSeconds)
        throw std::invalid_argument("too long: " + word + " seconds; at most " + std::to_string(kMostSeconds) +
                                    " (one day of game time) at a time");
    return seconds;
}

Json ColorJson(const engine::Color& color) { return Json::array({color.r, color.g, color.b, color.a}); }

}  // namespace

Driver::Reply Driver::Execute(std::string_view text) {
    try {
        CommandLine line(text);
        return Run(line);
    } catch (const std::exception& error) {
        return Reply{Json{{"ok", false}, {"error", error.what()}}};
    }
}

Driver::Reply Driver::Run(CommandLine& line) {
    const std::string& command = line.command();
    if (command.empty()) throw std::invalid_argument("empty command");
    if (command == "tap") {
        const std::string selector = line.Word("selector");
        line.End();
        auto& button = ComponentOf<engine::Button>(selector, "button");
        if (!button.gameObject().activeInHierarchy()) throw std::invalid_argument(selector + " is not active");
        if (const auto error = engine::Guarded([&button] { button.Click(); }))
            return Reply{Json{{"ok", false}, {"error", *error}}, true};
        return Reply{Ok()};
    }
    if (command == "type") {
        const std::string selector = line.Word("selector");
        auto& field = ComponentOf<engine::InputField>(selector, "input field");
        field.SetText(CommandLine::Unescape(line.Rest()));
        return Reply{Ok()};
    }
    if (command == "wait") {
        const double seconds = ParseSeconds(line.Word("seconds"));
        line.End();
        Advance(seconds);
        return Reply{Ok()};
    }
    if (command == "frame") {
        const double seconds = ParseSeconds(line.Word("seconds"));
        line.End();
        scene_.Tick(static_cast<float>(seconds));
        return Reply{Ok()};
    }
    if (command == "text") {
        const std::string selector = line.Word("selector");
        line.End();
        engine::GameObject& object = Object(selector);
        if (const auto* field = object.GetComponent<engine::InputField>()) return Reply{{{"ok", true}, {"text", field->text()}}};
        if (const auto* label = object.GetComponent<engine::Text>()) return Reply{{{"ok", true}, {"text", label->text}}};
        throw std::invalid_argument(selector + " shows no text");
    }
    if (command == "active") {
        const std::string selector = line.Word("selector");
        line.End();
        return Reply{{{"ok", true}, {"active", Object(selector).activeInHierarchy()}}};
    }
    if (command == "color") {
        const std::string selector = line.Word("selector");
        line.End();
        engine::GameObject& object = Object(selector);
        if (const auto* label = object.GetComponent<engine::Text>()) return Reply{{{"ok", true}, {"color", ColorJson(label->color)}}};
        if (const auto* image = object.GetComponent<engine::Image>()) return Reply{{{"ok", true}, {"color", ColorJson(image->color)}}};
        throw std::invalid_argument(selector + " has no colour");
    }
    if (command == "gauge") {
        const std::string selector = line.Word("selector");
        line.End();
        return Reply{{{"ok", true}, {"gauge", ComponentOf<engine::Scrollbar>(selector, "gauge").size}}};
    }
    if (command == "count") {
        const Selector selector(line.Word("selector"));
        line.End();
        return Reply{{{"ok", true}, {"count", selector.Count(scene_.root())}}};
    }
    if (command == "rect") {
        const std::string selector = line.Word("selector");
        line.End();
        engine::GameObject& object = Object(selector);
        engine::Layout::Arrange(scene_.root());
        const engine::Rect box = engine::Layout::CanvasRect(object);
        return Reply{{{"ok", true}, {"rect", Json::array({box.x, box.y, box.w, box.h})}}};
    }
    if (command == "messages") {
        line.End();
        PoolManager* pool = PoolManager::Instance();
        if (!pool) throw std::runtime_error("no message pool in the scene");
        return Reply{{{"ok", true}, {"messages", pool->TakeSentTexts()}}};
    }
    if (command == "profile") {
        line.End();
        return Reply{{{"ok", true}, {"profile", Json::parse(SaveFile::ToJsonText(UserConfig::Instance().GetUserInfo()))}}};
    }
    if (command == "pause" || command == "resume") {
        line.End();
        engine::Application::Pause(command == "pause");
        return Reply{Ok()};
    }
    if (command == "seed") {
        const auto seed = ParseNumber<uint64_t>(line.Word("seed"), "seed");
        line.End();
        engine::Random::Seed(seed);
        return Reply{Ok()};
    }
    if (command == "screenshot") {
        const std::string png = line.Rest();
        if (png.empty()) throw std::invalid_argument("screenshot: missing file");
        if (!screenshot_) throw std::runtime_error("screenshot: no renderer in this build");
        screenshot_(scene_, png);
        return Reply{Ok()};
    }
    if (command == "quit") {
        line.End();
        quitting_ = true;
        return Reply{Ok()};
    }
    throw std::invalid_argument("unknown command: " + command);
}

engine::GameObject& Driver::Object(const std::string& selector) {
    engine::GameObject* object = Selector(selector).Find(scene_.root());
    if (!object) throw std::invalid_argument("nothing matches " + selector);
    return *object;
}

template <class T>
T& Driver::ComponentOf(const std::string& selector, std::string_view kind) {
    T* component = Object(selector).GetComponent<T>();
    if (!component) throw std::invalid_argument(selector + " is not a " + std::string(kind));
    return *component;
}

void Driver::Advance(double seconds) {
    const auto frames = static_cast<int64_t>(std::floor(seconds / kFrameSeconds + 1e-9));
    for (int64_t i = 0; i < frames; ++i) scene_.Tick(static_cast<float>(kFrameSeconds));
    const double rest = seconds - frames * kFrameSeconds;
    if (rest > 1e-9) scene_.Tick(static_cast<float>(rest));
}

void Driver::Serve(std::istream& in, std::ostream& out) {
    std::string line;
    while (!quitting_ && std::getline(in, line)) out << Dump(Execute(line).json) << '\n' << std::flush;
}

std::string Driver::Dump(const nlohmann::ordered_json& reply) {
    return reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
