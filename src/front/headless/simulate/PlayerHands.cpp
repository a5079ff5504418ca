/*
 * Turns a simulated player's actions into driver command lines and reads the game back the same
 * way. Tap, Type and Frame drop the cached profile and attack before their command runs, while
 * Look and Attack fill those caches when they are empty, so repeated looks between actions send no
 * further commands.
 */
#include "front/headless/simulate/PlayerHands.h"

#include <stdexcept>

#include "game/config/JsonReader.h"

// A failed reply with gameError set goes back to the caller; other failures throw.
Driver::Reply PlayerHands::Run(const std::string& line) {
    Driver::Reply reply = driver_.Execute(line);
    if (!reply.ok() && !reply.gameError) throw std::logic_error("simulated player: " + line + ": " + reply.error());
    return reply;
}

void PlayerHands::Changed() {
    seen_.reset();
    attack_.reset();
}

void PlayerHands::Tap(const std::string& selector) {
    Changed();
    Run("tap " + selector);
}

void PlayerHands::Type(const std::string& selector, int64_t count) {
    Changed();
    Run("type " + selector + " " + std::to_string(count));
}

bool PlayerHands::Shown(const std::string& selector) {
    return Run("active " + selector).json.at("active").get<bool>();
}

void PlayerHands::Frame(const std::string& frameCommand) {
    Changed();
    Run(frameCommand);
}

std::shared_ptr<UserInfo> PlayerHands::Look() {
    if (seen_) return seen_;
    const Driver::Reply reply = Run("profile");
    auto info = std::make_shared<UserInfo>();
    JsonReader::ReadInto(nlohmann::json(reply.json.at("profile")), "profile", *info);
    seen_ = info;
    return info;
}

int32_t PlayerHands::Attack() {
    if (attack_) return *attack_;
    // Run instead of Tap keeps the cached profile, which opening this panel leaves valid.
    Run("tap DownPanel/other_Btn");
    const std::string text = Run("text OtherPanel/damage_Txt").json.at("text").get<std::string>();
    const auto colon = text.find(':');
    if (colon == std::string::npos) throw std::logic_error("simulated player: the attack reads " + text);
    attack_ = std::stoi(text.substr(colon + 1));
    return *attack_;
}
