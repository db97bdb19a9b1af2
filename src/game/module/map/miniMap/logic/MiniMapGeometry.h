#pragma once

#include <cstdint>
#include <optional>

#include "runtime/geom/Point.h"

namespace game {

// Where the kingdom map's tiles stand on the mini map's picture: a 46080 px
// world drawn in 1026 px, 40 px in from the picture's corner. The tiles are
// the country map's (256 x 128), whatever the home city's map uses.
class MiniMapGeometry {
public:
    static constexpr uint32_t TILE_HEIGHT = 128;
    static constexpr double WORLD = 46080, PICTURE_WORLD = 1026, MARGIN = 40;
    // Taps strictly inside this square of the picture go to the world's centre.
    static constexpr double CENTRE_LOW = 465, CENTRE_HIGH = 641;
    static constexpr double WORLD_CENTRE = 23040;

    static rt::Point tileToMap(uint32_t col, uint32_t row);
    static rt::Point mapToPicture(const rt::Point& map);
    static rt::Point pictureToMap(const rt::Point& picture);
    static bool inCentre(const rt::Point& picture);
    // The tile a tap at that picture point jumps to; none in the margin.
    static std::optional<rt::Point> tapTarget(const rt::Point& picture);
};

}  // namespace game
