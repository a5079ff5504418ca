#include "front/sdl/BlendedFill.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include "front/sdl/SdlHandles.h"

namespace {

// Below this many pixels SDL's own fill costs less than setting up the shortcut.
constexpr int kSmallestArea = 1 << 16;
// Beyond this many distinct colours (a photograph, noise) the lookups cost more than SDL's fill.
constexpr size_t kMostColours = 4096;

Uint32* Row(SDL_Surface& surface, const SDL_Rect& area, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                     static_cast<size_t>(area.y + y) * surface.pitch) +
           area.x;
}

// Every distinct pixel value of the area, in the order first met, each keyed in `blended`;
// false when there are too many of them.
bool Collect(SDL_Surface& surface, const SDL_Rect& area, std::vector<Uint32>& colours,
             std::unordered_map<Uint32, Uint32>& blended) {
    Uint32 previous = Row(surface, area, 0)[0];
    colours.push_back(previous);
    blended.emplace(previous, 0);
    for (int y = 0; y < area.h; ++y) {
        const Uint32* row = Row(surface, area, y);
        for (int x = 0; x < area.w; ++x) {
            if (row[x] == previous) continue;
            previous = row[x];
            if (!blended.emplace(previous, 0).second) continue;
            colours.push_back(previous);
            if (colours.size() > kMostColours) return false;
        }
    }
    return true;
}

// Lets SDL's software renderer blend the colour over a surface that holds each colour once.
bool BlendEach(Uint32 format, SDL_Color colour, std::vector<Uint32>& colours) {
    SurfaceHandle scratch(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(colours.size()), 1, 32, format));
    if (!scratch) return false;
    std::memcpy(scratch->pixels, colours.data(), colours.size() * sizeof(Uint32));
    RendererHandle renderer(SDL_CreateSoftwareRenderer(scratch.get()));
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND) != 0 ||
        SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a) != 0 ||
        SDL_RenderFillRect(renderer.get(), nullptr) != 0 || SDL_RenderFlush(renderer.get()) != 0)
        return false;
    std::memcpy(colours.data(), scratch->pixels, colours.size() * sizeof(Uint32));
    return true;
}

void Replace(SDL_Surface& surface, const SDL_Rect& area, const std::unordered_map<Uint32, Uint32>& blended) {
    Uint32 previous = Row(surface, area, 0)[0];
    Uint32 result = blended.at(previous);
    for (int y = 0; y < area.h; ++y) {
        Uint32* row = Row(surface, area, y);
        for (int x = 0; x < area.w; ++x) {
            if (row[x] != previous) {
                previous = row[x];
                result = blended.find(previous)->second;
            }
            row[x] = result;
        }
    }
}

}  // namespace

bool BlendedFill::Apply(SDL_Surface& surface, const SDL_Rect& wanted, SDL_Color colour) {
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_Rect area;
    if (surface.format->BytesPerPixel != 4 || !SDL_IntersectRect(&wanted, &whole, &area) ||
        area.w * area.h < kSmallestArea)
        return false;
    std::vector<Uint32> colours;
    std::unordered_map<Uint32, Uint32> blended;
    if (!Collect(surface, area, colours, blended)) return false;
    const std::vector<Uint32> before = colours;
    if (!BlendEach(surface.format->format, colour, colours)) return false;
    for (size_t i = 0; i < before.size(); ++i) blended[before[i]] = colours[i];
    Replace(surface, area, blended);
    return true;
}
