#pragma once
#include "game/guide/ProfileWatch.h"

class ShopPanel;

// The red dot on each gacha shop's draw button while a draw of that shop waits (DotRules), lit
// whenever the profile changes. The scene puts it on the shop panel, after the panel, so that the
// entries are there when it first looks; each entry's button carries its dot.
class ShopDots : public ProfileWatch {
public:
    // Set by the scene.
    ShopPanel* panel = nullptr;

protected:
    void Refresh() override;
};
