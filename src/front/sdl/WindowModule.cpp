/*
 * Exports the entry points, listed in WindowModule's member order.
 */
#include "front/sdl/WindowModule.h"

#include "front/sdl/GameWindow.h"
#include "front/sdl/Screenshot.h"

extern "C" const WindowModule xiuxian_window_module{&RunWindow, &GameWindow::ShowError, &SaveScreenshot, &CheckLayout};
