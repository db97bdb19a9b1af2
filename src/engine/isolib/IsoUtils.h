#pragma once

#include <cstdint>

#include "runtime/geom/Point.h"

namespace rt {
class DisplayObject;
}

namespace engine {

// Conversions between a map layer's pixel coordinates (unscaled, before camera
// and zoom) and cell coordinates, for both map kinds, and the depth order of
// map sprites. The integer steps mirror the original client's arithmetic
// exactly (truncation, halving by shift), because the scenes rely on the very
// cells it gives for borderline points.
class IsoUtils {
public:
    // -1, 0 or 1: by y, then by x. Sorting with it draws lower objects over higher ones.
    static int sortOnY(const rt::DisplayObject& a, const rt::DisplayObject& b);

    // Diamond maps.
    static rt::Point screenToIso(const rt::Point& p);
    static rt::Point isoToScreen(const rt::Point& q);
    // Throws std::invalid_argument for a size of 0.
    static rt::Point getTileCoordinates(const rt::Point& q, uint32_t size);
    static rt::Point get2dFromTileCoordinates(const rt::Point& cell, uint32_t size);

    // Staggered maps, for tile height `h` (tile width 2h). `screenToIso2`
    // throws std::invalid_argument for a tile height of 0.
    static rt::Point screenToIso2(const rt::Point& p, uint32_t h);
    static rt::Point isoToScreen2(const rt::Point& cell, uint32_t h);

    // Truncation toward zero to a signed 32-bit integer, wrapping like the
    // original runtime's int conversion (NaN and infinities give 0).
    static int32_t toInt(double v);
    // Halving rounded toward minus infinity.
    static int32_t half(int64_t n) { return static_cast<int32_t>(n >> 1); }
};

}  // namespace engine
