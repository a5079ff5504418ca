#pragma once
#include <memory>
#include <optional>
#include <string>

#include "front/headless/Driver.h"
#include "game/config/UserInfo.h"

// What a simulated player does and sees, through the driver's commands alone: taps, typed
// amounts, the profile and the attack the other panel shows. The policies play with it, so a
// simulation can use no rule a player cannot.
class PlayerHands {
public:
    explicit PlayerHands(Driver& driver) : driver_(driver) {}

    // Taps a button. A refusal shown to the player is fine; a command the driver refuses (no such
    // button, not shown) is a fault of the policy and throws.
    void Tap(const std::string& selector);
    // Taps a button that only shows a panel: what the player holds stays as last seen.
    void Show(const std::string& selector);
    // A label's text.
    std::string Read(const std::string& selector);
    // Whether the object is shown (active in the hierarchy): whether a tap opened its panel or
    // was refused.
    bool Shown(const std::string& selector);
    // Types a count into an input field.
    void Type(const std::string& selector, int64_t count);

    // Game time passes: one frame of this many seconds.
    void Frame(const std::string& frameCommand);

    // The player's state as a save would hold it now. It is read again only after a tap, a
    // typed amount or a frame: looking twice at an unchanged game sees the same.
    std::shared_ptr<UserInfo> Look();
    // The total attack, as the other panel shows it ("伤害:N"); showing that panel changes
    // nothing the player holds.
    int32_t Attack();

private:
    Driver::Reply Run(const std::string& line);
    void Changed();

    Driver& driver_;
    std::shared_ptr<UserInfo> seen_;
    std::optional<int32_t> attack_;
};
