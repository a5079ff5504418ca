/*
 * Turns what a simulated player does and reads into text commands for the driver. The last profile
 * and attack read are kept until a tap, a typed amount or a frame drops both.
 */
#include "front/headless/simulate/PlayerHands.h"

#include <stdexcept>

#include "front/headless/simulate/Routes.h"

Driver::Reply PlayerHands::Run(const std::string& line) {
    Driver::Reply reply = driver_.Execute(line);
    // A refusal by the game comes back as an ordinary reply; a failure that is not a game error
    // throws.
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

void PlayerHands::Show(const std::string& selector) { Run("tap " + selector); }

std::string PlayerHands::Read(const std::string& selector) {
    return Run("text " + selector).json.at("text").get<std::string>();
}

bool PlayerHands::Shown(const std::string& selector) { return Run("active " + selector).json.at("active").get<bool>(); }

void PlayerHands::Frame(const std::string& frameCommand) {
    Changed();
    Run(frameCommand);
}

std::shared_ptr<UserInfo> PlayerHands::Look() {
    if (!seen_) seen_ = Driver::Profile();
    return seen_;
}

int32_t PlayerHands::Attack() {
    // ReadAttack goes through Show, which leaves the cached profile alone; Tap would drop it.
    if (!attack_) attack_ = Routes(*this).ReadAttack();
    return *attack_;
}
