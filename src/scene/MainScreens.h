#pragma once
#include "engine/GameObject.h"
#include "scene/ScreenContext.h"

// The frame of the game: ground, panel manager, timer, the battle and panel areas, in drawing
// order. Every other builder builds into what it returns.
ScreenContext BuildFrame(engine::GameObject& canvas);

// The screens around every panel: the currency bar on top, the navigation bar at the bottom and
// the start screen over everything.
void BuildMainScreens(const ScreenContext& context);

// Marks the navigation tab whose panel (or one of whose second-level panels) is on show; once
// every panel is built.
void MarkNavigation(const ScreenContext& context);

// The floating-message pool's object: its messages rise over everything, so the layout check
// leaves them out.
inline constexpr const char* kMessagePoolName = "PoolManager";

// The floating-message pool, built after every other screen so that its messages are drawn over
// everything, the start screen and the overlays included.
void BuildMessagePool(const ScreenContext& context);
