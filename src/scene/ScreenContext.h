#pragma once
#include <memory>

#include "engine/GameObject.h"
#include "game/manager/UIManager.h"

// What every screen builder is handed: the canvas, the two areas screens go into, and the panel
// manager that lists the panels. The frame builder makes it; GameBoot passes it to each family.
struct ScreenContext {
    engine::GameObject& canvas;
    engine::GameObject& battleArea;  // the map battle and the endless tower, always on screen
    engine::GameObject& panelArea;   // the managed panels, one shown at a time
    UIManager& uiManager;

    // Lists a panel built off the scene with the panel manager and puts it into the panel area,
    // hidden until it is first shown (so its set-up runs then), sliding in each time it opens.
    // Returns its object.
    engine::GameObject& AddPanel(std::unique_ptr<engine::GameObject> panelObject) const;
};
