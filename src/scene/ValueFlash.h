#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Text.h"

// Makes a value the player watches flash when it changes: for a moment after its label's text
// changes the label is drawn in the flash colour, then in its own again. It changes only colours,
// never a text. The currency bar and the character sheet carry one; it looks at every frame and
// takes what a label reads when its object is shown as the value it had, without a flash.
class ValueFlash : public engine::Behaviour {
public:
    // Watches `label`, flashing it in `flash` for `seconds` at each change of its text.
    void Add(engine::Text& label, engine::Color flash, float seconds);

    void OnEnable() override;
    void Update() override;

private:
    struct Entry {
        engine::Text* label;
        engine::Color flash;
        float seconds;
        engine::Color own;
        std::string seen;
        float left = 0;  // seconds the flash still shows
    };

    static void Settle(Entry& entry);

    std::vector<Entry> entries_;
};
