#pragma once
#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/guide/BuiltLook.h"
#include "game/guide/ProfileWatch.h"

// Draws a button muted while the player cannot pay for its action now, and as built otherwise;
// a tap still runs the action, which answers with its own refusal. It looks again whenever the
// profile changes and writes a button only when its state turns. Its first look after its object
// shows waits for the next frame, so that the record a panel is given as it is shown is the one
// looked at. The scene puts one on each panel or entry whose buttons cost something.
class MuteLook : public ProfileWatch {
public:
    MuteLook() : ProfileWatch(true) {}

    // Draws `button` muted while `payable` is false; the button keeps its own colours otherwise.
    void Add(engine::Button& button, std::function<bool()> payable);

    // Set by the scene.
    BuiltLook::Look muted{};

protected:
    void Refresh() override;

private:
    struct Entry {
        engine::Image* fill;
        engine::Text* caption;
        BuiltLook::Look built;
        std::function<bool()> payable;
        bool muted = false;
    };

    std::vector<Entry> entries_;
};
