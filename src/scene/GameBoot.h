#pragma once
#include "engine/Scene.h"

// The one way the game starts, for the headless driver, the simulator and every whole-game test,
// in one call (the window runs the same GameStart in its two halves): fresh tables and profile,
// every object of the game built under the scene's root, the scene registered for pause events,
// then, once the start's network date is in, its first frame (0 s), which brings up the profile.
// The scene must be empty. Tables that fail any check of `tables check` stop it with a TableError
// before anything is built; a save file the profile cannot be built from stops it with the error.
void BootGame(engine::Scene& scene);
