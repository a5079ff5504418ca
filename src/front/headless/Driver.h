#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "front/headless/CommandLine.h"
#include "game/config/UserInfo.h"

// The headless driver: plays a booted game by commands, one line in and one JSON object out
// ({"ok":true,...} or {"ok":false,"error":"..."}). --headless serves it on stdin and stdout;
// ScenarioRunner runs scripts through it. Every command that runs the game's code, but `frame`,
// first waits for the background work in flight (BackgroundWork), so a script's replies do not
// depend on how fast the machine or a local service is; a tap also waits for the rest of its
// action that waits on the network date, and runs it (MainThread::SettleAnswers), before it replies.
class Driver {
public:
    using ScreenshotHook = std::function<void(engine::Scene&, const std::string& png)>;

    // What one command gave: the reply ("ok" first, then its fields), and whether an error came
    // from the game's own handlers (logged, and the game goes on) rather than from the command.
    struct Reply {
        nlohmann::ordered_json json;
        bool gameError = false;

        bool ok() const { return json.value("ok", false); }
        std::string error() const { return json.value("error", std::string()); }
    };

    explicit Driver(engine::Scene& scene) : scene_(scene) {}

    // How `screenshot` renders; the window front end provides it. Without one it is an error.
    void SetScreenshotHook(ScreenshotHook hook) { screenshot_ = std::move(hook); }

    Reply Execute(std::string_view line);
    // What `profile` shows, as a record of its own: it shares nothing with the game's.
    static std::shared_ptr<UserInfo> Profile();
    // True once `quit` has run.
    bool quitting() const { return quitting_; }

    // Answers every line of `in` on `out` until `quit` or the end of the input.
    void Serve(std::istream& in, std::ostream& out);

    // One reply as its line of output.
    static std::string Dump(const nlohmann::ordered_json& reply);

private:
    // One command's handler: reads its arguments from the line and replies.
    using Handler = Reply (Driver::*)(CommandLine& line);
    // Every command by name.
    static const std::map<std::string, Handler, std::less<>>& Commands();

    Reply Run(CommandLine& line);
    Reply Tap(CommandLine& line);
    Reply Type(CommandLine& line);
    Reply Wait(CommandLine& line);
    Reply Frame(CommandLine& line);
    Reply ReadText(CommandLine& line);
    Reply ReadActive(CommandLine& line);
    Reply ReadColor(CommandLine& line);
    Reply ReadGauge(CommandLine& line);
    Reply ReadCount(CommandLine& line);
    Reply ReadRect(CommandLine& line);
    Reply ReadMessages(CommandLine& line);
    Reply ReadProfile(CommandLine& line);
    Reply Pause(CommandLine& line);
    Reply Resume(CommandLine& line);
    Reply Seed(CommandLine& line);
    Reply Screenshot(CommandLine& line);
    Reply Quit(CommandLine& line);

    // The selector that is a command's only argument.
    static std::string OnlySelector(CommandLine& line);
    engine::GameObject& Object(const std::string& selector);
    template <class T>
    T& ComponentOf(const std::string& selector, std::string_view kind);
    // `wait`: frames of 1/60 s, each once the background work in flight has come through, so that
    // game time never runs ahead of it; `frame` is one frame that waits for nothing.
    void Advance(double seconds);
    void SettledTick(double seconds);

    engine::Scene& scene_;
    ScreenshotHook screenshot_;
    bool quitting_ = false;
};
