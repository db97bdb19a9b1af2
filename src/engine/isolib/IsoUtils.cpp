#include "engine/isolib/IsoUtils.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "runtime/display/DisplayObject.h"

namespace engine {

int32_t IsoUtils::toInt(double v) {
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    if (t >= -2147483648.0 && t <= 2147483647.0) return static_cast<int32_t>(t);
    // Out of range: modulo 2^32 into the signed range, without undefined casts.
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<int32_t>(static_cast<uint32_t>(m));
}

int IsoUtils::sortOnY(const rt::DisplayObject& a, const rt::DisplayObject& b) {
    if (a.y() > b.y()) return 1;
    if (a.y() < b.y()) return -1;
    if (a.x() > b.x()) return 1;
    if (a.x() < b.x()) return -1;
    return 0;
}

rt::Point IsoUtils::screenToIso(const rt::Point& p) {
    return {double(half(toInt(2 * p.y + p.x))), double(half(toInt(2 * p.y - p.x)))};
}

rt::Point IsoUtils::isoToScreen(const rt::Point& q) {
    return {q.x - q.y, double(half(toInt(q.x + q.y)))};
}

rt::Point IsoUtils::getTileCoordinates(const rt::Point& q, uint32_t size) {
    if (size == 0) throw std::invalid_argument("IsoUtils::getTileCoordinates: cell size 0");
    return {std::floor(q.x / size), std::floor(q.y / size)};
}

rt::Point IsoUtils::get2dFromTileCoordinates(const rt::Point& cell, uint32_t size) {
    return {cell.x * size, cell.y * size};
}

rt::Point IsoUtils::isoToScreen2(const rt::Point& cell, uint32_t h) {
    int32_t oddRow = toInt(cell.y) & 1;
    return {double(toInt(cell.x * h * 2 + double(oddRow) * h)), double(toInt(cell.y * half(h)))};
}

rt::Point IsoUtils::screenToIso2(const rt::Point& p, uint32_t h) {
    if (h == 0) throw std::invalid_argument("IsoUtils::screenToIso2: tile height 0");
    const int64_t w = int64_t(h) * 2;
    const int64_t px = toInt(p.x), py = toInt(p.y);
    // The 2h x h box the point lies in (divisions truncate toward zero), and its centre.
    const int64_t i = toInt(double(px) / double(w));
    const int64_t j = toInt(double(py) / double(h));
    const int64_t centreX = i * w + half(w), centreY = j * h + half(h);
    // Both distances carry the same weight, so the even-row cell takes a
    // region wider at top and bottom than its diamond; taps depend on it.
    const int64_t dx = (px - centreX) * half(h), dy = (py - centreY) * half(h);
    if (std::llabs(dx) + std::llabs(dy) <= w * (h >> 2)) return {double(i), double(2 * j)};
    const int64_t oddX = toInt(double(px) - h), oddY = toInt(double(py) - h / 2.0);
    return {double(toInt(double(oddX) / double(w))), double(2 * toInt(double(oddY) / double(h)) + 1)};
}

}  // namespace engine
