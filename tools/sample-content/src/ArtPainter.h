#pragma once

#include <cstdint>
#include <memory>

#include "ContentFiles.h"
#include "runtime/render/Texture.h"

namespace rt {
class Renderer;
}

namespace sample {

// Draws placeholder art from a recipe with the runtime's own display objects
// (Quad, Shape, TextField) and renderer, offscreen. A recipe:
//   "width", "height"            the picture's size (required)
//   "shape"                      "rect" (default) or "ellipse"
//   "fill", "fillBottom"         "#RRGGBB"; fillBottom shades a plain rect downwards
//   "fillAlpha"                  0 to 1 (default 1)
//   "border", "borderWidth"      an outline inside the picture (default width 2)
//   "radius"                     rounded corners of a rect
//   "open"                       sides of a rect ("left", "right", "top", "bottom") that the fill
//                                and border run past, for a piece that continues into its
//                                neighbour or its mirror image without a seam
//   "parts"                      shapes over the fill, in order: {"points": [[x, y], ...]} a
//                                polygon or {"ellipse": [x, y, w, h]}, with "fill", "alpha",
//                                "border", "borderWidth"
//   "label"                      {"text", "size", "color", "bold", "box": [x, y, w, h],
//                                "outline": "#RRGGBB"}, centred in its box (default the whole
//                                picture); an outline rings the glyphs so they read on any ground
//   "figure"                     a troop, portrait or standing figure over the fill (see FigureArt.h)
//   "marker"                     {"angle" (degrees), "distance", "size", "color"}: a dot
//                                around the centre
class ArtPainter {
public:
    ArtPainter();
    ~ArtPainter();

    rt::PixelData paint(const Json& recipe) const;

    // "#RRGGBB", or `fallback` when the member is absent; anything else throws.
    static uint32_t color(const Json& recipe, const char* key, uint32_t fallback);

private:
    std::unique_ptr<rt::Renderer> _renderer;
};

}  // namespace sample
