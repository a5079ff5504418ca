#pragma once
#include "engine/Scene.h"

// The one way the game starts, for the window, the headless driver and every whole-game test:
// fresh tables and profile, every object of the game built under the scene's root, the scene
// registered for pause events, and its first frame (0 s) run, which brings up the profile.
// The scene must be empty. Tables that fail any check of `tables check` stop it with a TableError
// before anything is built; a save file the profile cannot be built from stops it with the error.
void BootGame(engine::Scene& scene);
