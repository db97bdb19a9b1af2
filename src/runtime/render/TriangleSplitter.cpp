#include "runtime/render/TriangleSplitter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rt {
namespace {

constexpr int64_t INT_MAX_32 = std::numeric_limits<int32_t>::max();

// A corner as SDL takes it: the pixel truncated towards zero, then doubled.
int64_t fixedPoint(float pixel) {
    return int64_t(std::trunc(pixel)) * 2;
}

// A texel coordinate as SDL takes it: the fraction times the size, in float, truncated.
int64_t texel(float fraction, int texels) {
    const float t = fraction * float(texels);
    if (!(std::fabs(t) < 1e9f)) return std::numeric_limits<int32_t>::max();
    return int64_t(std::trunc(t));
}

uint32_t midColor(uint32_t a, uint32_t b) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
        out |= ((ca + cb + 1) / 2) << shift;
    }
    return out;
}

RenderVertex midpoint(const RenderVertex& a, const RenderVertex& b) {
    // Computed the same way from either end, so that two pieces sharing an edge share its midpoint.
    return {float((double(a.x) + double(b.x)) / 2), float((double(a.y) + double(b.y)) / 2),
            float((double(a.u) + double(b.u)) / 2), float((double(a.v) + double(b.v)) / 2),
            midColor(a.color, b.color)};
}

// Whether nothing of the triangle can show: a corner that is no number, or wholly outside `visible`.
bool outside(const TriangleSplitter::Triangle& t, const std::optional<Rectangle>& visible) {
    for (const RenderVertex& v : t)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return true;
    if (!visible) return false;
    const Rectangle b = boundsOf(t);
    return b.right() < visible->x || b.x > visible->right() || b.bottom() < visible->y ||
           b.y > visible->bottom();
}

size_t splitInto(const TriangleSplitter::Triangle& t, int wide, int high,
                 const std::optional<Rectangle>& visible, int depth, std::vector<RenderVertex>& out) {
    if (outside(t, visible)) return 0;
    if (TriangleSplitter::fits(t, wide, high)) {
        out.insert(out.end(), t.begin(), t.end());
        return 1;
    }
    if (depth >= TriangleSplitter::MAX_DEPTH) return 0;
    const RenderVertex ab = midpoint(t[0], t[1]), bc = midpoint(t[1], t[2]), ca = midpoint(t[2], t[0]);
    // The corner pieces keep the triangle's winding, and so does the middle one.
    const TriangleSplitter::Triangle pieces[4] = {
        {t[0], ab, ca}, {ab, t[1], bc}, {ca, bc, t[2]}, {ab, bc, ca}};
    size_t count = 0;
    for (const auto& piece : pieces) count += splitInto(piece, wide, high, visible, depth + 1, out);
    return count;
}

}  // namespace

bool TriangleSplitter::fits(const Triangle& t, int texelsWide, int texelsHigh) {
    int64_t x[3], y[3];
    for (size_t i = 0; i < 3; ++i) {
        if (!(std::fabs(t[i].x) <= COORDINATE_LIMIT) || !(std::fabs(t[i].y) <= COORDINATE_LIMIT))
            return false;
        x[i] = fixedPoint(t[i].x);
        y[i] = fixedPoint(t[i].y);
    }
    const int64_t sdlArea = std::abs((x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]));
    if (sdlArea > INT_MAX_32) return false;
    if (texelsWide <= 0 || texelsHigh <= 0) return true;
    int64_t largest = 1;
    for (const RenderVertex& v : t)
        largest = std::max({largest, std::abs(texel(v.u, texelsWide)), std::abs(texel(v.v, texelsHigh))});
    return sdlArea * largest <= INT_MAX_32;
}

size_t TriangleSplitter::split(const Triangle& triangle, int texelsWide, int texelsHigh,
                               const std::optional<Rectangle>& visible, std::vector<RenderVertex>& out) {
    return splitInto(triangle, texelsWide, texelsHigh, visible, 0, out);
}

double TriangleSplitter::area(const Triangle& t) {
    return std::fabs((double(t[1].x) - t[0].x) * (double(t[2].y) - t[0].y) -
                     (double(t[1].y) - t[0].y) * (double(t[2].x) - t[0].x)) /
           2;
}

}  // namespace rt
