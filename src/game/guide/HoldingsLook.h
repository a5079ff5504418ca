#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Text.h"
#include "game/guide/ProfileWatch.h"

// Writes labels of what the player holds (HoldingLines) whenever the profile changes, each only
// when its text has changed. Its first look after its object shows waits for the next frame, so
// that the record a panel is given as it is shown is the one read. The scene puts one on the
// character sheet and on each amount dialog.
class HoldingsLook : public ProfileWatch {
public:
    HoldingsLook() : ProfileWatch(true) {}

    // Keeps `label` reading what `line` says of the profile now.
    void Add(engine::Text& label, std::function<std::string()> line) { lines_.emplace_back(&label, std::move(line)); }

protected:
    void Refresh() override {
        for (auto& [label, line] : lines_)
            if (std::string text = line(); text != label->text) label->text = std::move(text);
    }

private:
    std::vector<std::pair<engine::Text*, std::function<std::string()>>> lines_;
};
