/*
 * Converts between tiles, map pixels and the mini map's picture, so that a city can be placed on
 * the picture and a tap turned back into a tile.
 */
#include "game/module/map/miniMap/logic/MiniMapGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/isolib/IsoUtils.h"

namespace game {

// Odd rows shift right by half a tile and rows lie 64 px apart: tile (3, 5) gives (3 * 256 + 128,
// 5 * 64) = (896, 320).
rt::Point MiniMapGeometry::tileToMap(uint32_t col, uint32_t row) {
    const double h = TILE_HEIGHT;
    return {col * 2 * h + (row % 2 ? h : 0), row * h / 2};
}

rt::Point MiniMapGeometry::mapToPicture(const rt::Point& map) {
    return {MARGIN + map.x * PICTURE_WORLD / WORLD, MARGIN + map.y * PICTURE_WORLD / WORLD};
}

rt::Point MiniMapGeometry::pictureToMap(const rt::Point& picture) {
    return {std::max(0.0, picture.x - MARGIN) * WORLD / PICTURE_WORLD,
            std::max(0.0, picture.y - MARGIN) * WORLD / PICTURE_WORLD};
}

bool MiniMapGeometry::inCentre(const rt::Point& p) {
    return p.x > CENTRE_LOW && p.x < CENTRE_HIGH && p.y > CENTRE_LOW && p.y < CENTRE_HIGH;
}

std::optional<rt::Point> MiniMapGeometry::tapTarget(const rt::Point& p) {
    const double high = MARGIN + PICTURE_WORLD;
    if (p.x < MARGIN || p.y < MARGIN || p.x > high || p.y > high) return std::nullopt;
    const rt::Point map = inCentre(p) ? rt::Point{WORLD_CENTRE, WORLD_CENTRE} : pictureToMap(p);
    const rt::Point tile = engine::IsoUtils::screenToIso2(map, TILE_HEIGHT);
    // Drops the fraction and raises negative results to 0 first, since the unsigned cast cannot
    // hold a negative value.
    auto cut = [](double v) { return double(uint32_t(std::max(0.0, std::trunc(v)))); };
    return rt::Point{cut(tile.x), cut(tile.y)};
}

}  // namespace game
