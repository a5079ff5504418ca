#pragma once
#include <SDL.h>

// Blends a translucent colour over a rectangle of a 32-bit memory surface pixel for pixel as
// SDL's software renderer blends a fill, at a fraction of its cost on a large rectangle: SDL
// blends each distinct colour of the rectangle once, and every pixel takes the result for its
// colour. The scene renderer fills its large translucent rectangles with it when it draws into a
// surface (the screenshot's canvas).
class BlendedFill {
public:
    // Blends `colour` (SDL_BLENDMODE_BLEND) over the part of `area` within the surface. Returns
    // false, having changed nothing, where the shortcut does not pay (a small area, one of many
    // colours) or SDL cannot blend the colours; the caller then lets SDL fill the area.
    static bool Apply(SDL_Surface& surface, const SDL_Rect& area, SDL_Color colour);
};
