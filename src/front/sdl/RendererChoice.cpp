/*
 * Picks and opens the SDL renderer for a window. Order turns the setting and the driver hint into
 * a list of kinds, and Open tries them in turn until SDL creates one, so a kind that fails on this
 * machine costs a warning and not the window.
 */
#include "front/sdl/RendererChoice.h"

#include <stdexcept>
#include <string>

#include "engine/Debug.h"
#include "engine/Settings.h"

namespace {

constexpr std::string_view kSoftwareValue = "software";
constexpr std::string_view kGpuValue = "gpu";

const char* NameOf(RendererChoice::Kind kind) {
    switch (kind) {
        case RendererChoice::Kind::kSdlChoice: return "the renderer SDL_RENDER_DRIVER names";
        case RendererChoice::Kind::kSoftware: return "the software renderer";
        case RendererChoice::Kind::kAccelerated: return "a GPU renderer";
    }
    return "";
}

// SDL_CreateRenderer reads SDL_RENDER_DRIVER only when asked for no driver in particular, so the
// software renderer is asked for by its index.
SDL_Renderer* CreateSoftware(SDL_Window& window) {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name) == kSoftwareValue)
            return SDL_CreateRenderer(&window, index, 0);
    }
    // Gives Open a reason to log, since no SDL call has failed when the search simply finds no
    // match.
    SDL_SetError("SDL was built without its software renderer");
    return nullptr;
}

SDL_Renderer* Create(SDL_Window& window, RendererChoice::Kind kind) {
    switch (kind) {
        case RendererChoice::Kind::kSdlChoice: return SDL_CreateRenderer(&window, -1, 0);
        case RendererChoice::Kind::kSoftware: return CreateSoftware(window);
        case RendererChoice::Kind::kAccelerated: return SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED);
    }
    return nullptr;
}

}  // namespace

std::vector<RendererChoice::Kind> RendererChoice::Order(std::string_view setting, std::string_view driverHint) {
    // A driver hint overrides the setting and leaves a single kind, so nothing else is tried here
    // if SDL cannot open it.
    if (!driverHint.empty()) return {Kind::kSdlChoice};
    if (setting == kGpuValue) return {Kind::kAccelerated, Kind::kSoftware};
    if (!setting.empty() && setting != kSoftwareValue)
        engine::Debug::LogWarning(std::string("setting ") + kSetting + " is \"" + std::string(setting) +
                                  "\", neither \"software\" nor \"gpu\": the window draws with the software renderer");
    // Reached for an empty, a "software" and an unknown setting alike; the GPU is the fallback.
    return {Kind::kSoftware, Kind::kAccelerated};
}

SDL_Renderer* RendererChoice::Open(SDL_Window& window) {
    const std::string setting = engine::Settings::GetString(kSetting);
    // SDL returns null when the hint is unset, which Order takes as an empty string.
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    for (const Kind kind : Order(setting, hint ? hint : "")) {
        if (SDL_Renderer* renderer = Create(window, kind)) return renderer;
        engine::Debug::LogWarning(std::string("cannot draw with ") + NameOf(kind) + ": " + SDL_GetError());
    }
    throw std::runtime_error(std::string("cannot draw in the game window: ") + SDL_GetError());
}
