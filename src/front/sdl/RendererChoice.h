#pragma once
#include <SDL.h>

#include <string_view>
#include <vector>

// Which of SDL's renderers the game window draws with: the software one unless the setting
// "window_renderer" asks for "gpu" or SDL_RENDER_DRIVER names one; GameWindow opens its renderer here.
class RendererChoice {
public:
    enum class Kind {
        kSdlChoice,    // whatever SDL_RENDER_DRIVER names, then SDL's own order
        kSoftware,     // draws into the window's image: no GL library is loaded
        kAccelerated,  // SDL's first GPU renderer
    };
    static constexpr const char* kSetting = "window_renderer";

    // The kinds to try, in order, for the setting's value (empty when unset) and SDL_RENDER_DRIVER
    // (empty when unset). A value other than "software" or "gpu" is logged and read as "software".
    static std::vector<Kind> Order(std::string_view setting, std::string_view driverHint);

    // The first of the order that opens for the window, each failure logged; throws with SDL's
    // error when none opens.
    static SDL_Renderer* Open(SDL_Window& window);
};
