#pragma once

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Color;

namespace rt {

// Blends a solid colour over an RGBA32 surface as SDL's software renderer
// does (the same pixels: the rectangle truncated to whole pixels, at least
// one wide, and cut to `clip`), only faster: SDL blends this format one
// pixel at a time through its generic path. False, drawing nothing, for a
// surface of another format or coordinates beyond any surface.
bool blendFill(SDL_Surface& surface, const SDL_FRect& rect, const SDL_Rect& clip, const SDL_Color& colour);

}  // namespace rt
