#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {

// 0xRRGGBB and an alpha (0..1) as a vertex colour 0xRRGGBBAA.
inline uint32_t packVertexColor(uint32_t rgb, double alpha) {
    if (alpha >= 1) return ((rgb & 0xffffff) << 8) | 0xff;  // the most common case, without rounding
    double a = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0);
    return ((rgb & 0xffffff) << 8) | static_cast<uint32_t>(std::lround(a * 255));
}

// A vertex colour with its alpha multiplied by `alpha` (0..1).
inline uint32_t scaleVertexAlpha(uint32_t rgba, double alpha) {
    double a = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0);
    return (rgba & 0xffffff00u) | static_cast<uint32_t>(std::lround(double(rgba & 0xff) * a));
}

}  // namespace rt
