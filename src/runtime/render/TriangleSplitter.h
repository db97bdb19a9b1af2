#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/geom/Rectangle.h"
#include "runtime/render/RenderSupport.h"

namespace rt {

// SDL 2's software renderer fills a triangle with 32-bit integer arithmetic
// on its corners, truncated to whole pixels and doubled: the cross products
// of the corners with the target's points, and for a textured triangle the
// doubled area times a corner's texel coordinate. A large triangle over a
// large texture wraps those products, and SDL then reads far outside the
// texture. Such a triangle is split here at its edge midpoints until every
// piece keeps within those bounds; SDL maps a texture and a colour linearly
// over a triangle, so the pieces show what the whole would have shown.
// Corners are in the target's pixels.
class TriangleSplitter {
public:
    using Triangle = std::array<RenderVertex, 3>;

    // The corners' pixel coordinates stay within this distance of 0, so that
    // every cross product over the triangle and a target of up to this size fits.
    static constexpr int COORDINATE_LIMIT = 8191;
    // Splits past this depth (4^depth pieces) are not taken: the rest is dropped.
    static constexpr int MAX_DEPTH = 14;

    // Whether SDL computes the triangle without wrapping, over a texture of
    // that many texels (0 × 0: flat colour).
    static bool fits(const Triangle& triangle, int texelsWide, int texelsHigh);

    // Appends pieces covering the triangle, each one that fits, three corners
    // a piece; the triangle itself when it fits. With `visible`, pieces wholly
    // outside it (pixels) are left out; a corner that is no number leaves the
    // whole out. Returns the number of pieces appended. Callers pass the
    // target as `visible`, which bounds the pieces by what it can show.
    static size_t split(const Triangle& triangle, int texelsWide, int texelsHigh,
                        const std::optional<Rectangle>& visible, std::vector<RenderVertex>& out);

    // The triangle's area in square pixels.
    static double area(const Triangle& triangle);
};

}  // namespace rt
