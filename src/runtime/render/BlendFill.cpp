#include "runtime/render/BlendFill.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {
namespace {

// SDL's product of two channels, a * b / 255, without the division (exact for every pair).
inline unsigned mul(unsigned a, unsigned b) {
    const unsigned t = a * b;
    return (t + 1 + (t >> 8)) >> 8;
}

// One row of pixels: each channel keeps `keep` of itself and gains `add`.
void blendRow(uint8_t* p, uint8_t* const end, unsigned keep, const unsigned (&add)[4]) {
#if defined(__SSE2__)
    // Four pixels at a time, the same arithmetic on 16-bit lanes.
    const __m128i keeps = _mm_set1_epi16(int16_t(keep)), one = _mm_set1_epi16(1), zero = _mm_setzero_si128();
    const __m128i adds = _mm_setr_epi16(int16_t(add[0]), int16_t(add[1]), int16_t(add[2]), int16_t(add[3]),
                                        int16_t(add[0]), int16_t(add[1]), int16_t(add[2]), int16_t(add[3]));
    auto half = [&](__m128i v) {
        const __m128i t = _mm_mullo_epi16(v, keeps);
        const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
        return _mm_add_epi16(q, adds);
    };
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i out =
            _mm_packus_epi16(half(_mm_unpacklo_epi8(v, zero)), half(_mm_unpackhi_epi8(v, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), out);
    }
#endif
    for (; p != end; p += 4)
        for (int c = 0; c < 4; ++c) p[c] = uint8_t(mul(keep, p[c]) + add[c]);
}

}  // namespace

bool blendFill(SDL_Surface& surface, const SDL_FRect& rect, const SDL_Rect& clip, const SDL_Color& colour) {
    if (!surface.format || surface.format->format != SDL_PIXELFORMAT_RGBA32) return false;
    constexpr float LIMIT = 1e9f;
    for (float v : {rect.x, rect.y, rect.w, rect.h})
        if (!(std::fabs(v) < LIMIT)) return false;
    // Whole pixels as SDL makes them: truncated, at least one wide and high.
    const int64_t x = int64_t(rect.x), y = int64_t(rect.y);
    const int64_t w = std::max<int64_t>(int64_t(rect.w), 1), h = std::max<int64_t>(int64_t(rect.h), 1);
    const int64_t x0 = std::max({x, int64_t(clip.x), int64_t(0)});
    const int64_t y0 = std::max({y, int64_t(clip.y), int64_t(0)});
    const int64_t x1 = std::min({x + w, int64_t(clip.x) + clip.w, int64_t(surface.w)});
    const int64_t y1 = std::min({y + h, int64_t(clip.y) + clip.h, int64_t(surface.h)});
    if (x1 <= x0 || y1 <= y0) return true;
    const unsigned a = colour.a, keep = 255 - a;
    // SDL premultiplies the colour once, then keeps `keep` of each channel, alpha too.
    const unsigned add[4] = {mul(colour.r, a), mul(colour.g, a), mul(colour.b, a), a};
    auto* const pixels = static_cast<uint8_t*>(surface.pixels);
    for (int64_t row = y0; row < y1; ++row) {
        uint8_t* const start = pixels + row * surface.pitch;
        blendRow(start + x0 * 4, start + x1 * 4, keep, add);
    }
    return true;
}

}  // namespace rt
