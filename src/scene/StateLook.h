#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "scene/ButtonLook.h"

// Draws buttons in another look while a state of the game holds, read from what the panels
// already switch: the tab whose list or panel is on show, marked; a button whose panel's labels
// say its action is done, muted; the gift code's submit, busy. It changes only colours and
// captions, never what a button does. The screen builders put one on the object whose buttons it
// watches; it looks again at every frame and whenever its object is shown.
class StateLook : public engine::Behaviour {
public:
    // Draws `button` in `look` while `holds` is true, and as it was built otherwise.
    void Add(engine::Button& button, std::function<bool()> holds, ButtonLook look);
    // Draws `button` in `look` while the label reads `text`.
    void AddWhileReads(engine::Button& button, const engine::Text& label, std::string text, ButtonLook look);
    // Marks `button` as the current tab while `shown` is active.
    void AddTab(engine::Button& button, const engine::GameObject& shown);

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

    // Puts every button into the look its state asks for now.
    void Refresh();

private:
    struct Entry {
        engine::Image* fill;
        engine::Text* caption;
        std::function<bool()> holds;
        ButtonLook look;
        ButtonLook built;
        std::string builtText;
        bool inLook = false;
    };

    static void Apply(Entry& entry, bool inLook);

    std::vector<Entry> entries_;
};
