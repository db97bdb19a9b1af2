/*
 * Checks that the project's own blended fill gives the same pixels as SDL's software renderer. The
 * direct tests fill two equal patterned surfaces, one by each way, and compare their bytes, or
 * check that an unsupported fill is refused. The later ones go through the offscreen renderer: a
 * band among other drawing is compared with the same scene made by SDL, and a band copied into a
 * bitmap must not touch the frame.
 */
#include "runtime/render/BlendFill.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>

#include "DrawQuad.h"
#include "runtime/display/Quad.h"
#include "runtime/render/Renderer.h"
#include "support/RenderTestSupport.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Every value in each colour channel along a row, and alphas from clear to opaque.
SurfacePtr patterned(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    auto* pixels = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are found by the pitch, which is the surface's own row length in bytes.
            uint8_t* p = pixels + y * s->pitch + x * 4;
            p[0] = uint8_t(x);
            p[1] = uint8_t(255 - x);
            p[2] = uint8_t(x * 7 + y * 13);
            p[3] = uint8_t(x + y * 31);
        }
    return s;
}

// What SDL's own software renderer makes of the fill.
void sdlFill(SDL_Surface& surface, const SDL_FRect& rect, const SDL_Rect* clip, SDL_Color c) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(&surface);
    ASSERT_NE(r, nullptr);
    // A null clip switches clipping off.
    SDL_RenderSetClipRect(r, clip);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r, &rect);
    // SDL may queue the drawing, so it is flushed into the surface before the renderer goes.
    SDL_RenderFlush(r);
    SDL_DestroyRenderer(r);
}

// Compares whole rows using the pitch and height of `a`, so both surfaces must have the same size
// and format.
bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    return std::memcmp(a.pixels, b.pixels, size_t(a.pitch) * size_t(a.h)) == 0;
}

}  // namespace

TEST(BlendFillTest, BlendsAsSdlDoesForEveryAlphaAndPlace) {
    // The alphas here are placeholders; the loop sets its own for each fill.
    const SDL_Color colours[] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {200, 90, 13, 0}};
    struct Place {
        SDL_FRect rect;
        SDL_Rect clip;  // w 0: none
    };
    // The fractional place, for example, starts at 10, 1 and is 40 by 3.
    const Place places[] = {
        {{0, 0, 256, 6}, {0, 0, 0, 0}},              // the whole surface
        {{10.7f, 1.5f, 40.9f, 3.2f}, {0, 0, 0, 0}},  // fractions truncated
        {{-5.5f, -2, 30, 4}, {0, 0, 0, 0}},          // from outside
        {{250, 4, 20, 10}, {0, 0, 0, 0}},            // beyond the far edges
        {{30, 2, 0.4f, 0}, {0, 0, 0, 0}},            // less than a pixel: one pixel
        {{0, 0, 256, 6}, {20, 1, 50, 3}},            // cut to the clip
        {{300, 0, 10, 6}, {0, 0, 0, 0}},             // wholly outside
    };
    for (const SDL_Color& base : colours)
        for (const Place& place : places)
            for (int alpha = 0; alpha < 256; alpha += (alpha < 4 || alpha > 250 ? 1 : 7)) {
                SDL_Color c = base;
                c.a = uint8_t(alpha);
                // Fresh surfaces for each case: a blend depends on what lies below, so one
                // difference would carry over into later cases.
                auto expected = patterned(256, 6);
                auto drawn = patterned(256, 6);
                const bool clipped = place.clip.w > 0;
                sdlFill(*expected, place.rect, clipped ? &place.clip : nullptr, c);
                // SDL takes null for no clip, but this fill wants a rectangle, so the whole
                // surface stands in.
                SDL_Rect clip = clipped ? place.clip : SDL_Rect{0, 0, 256, 6};
                ASSERT_TRUE(rt::blendFill(*drawn, place.rect, clip, c));
                ASSERT_TRUE(samePixels(*expected, *drawn))
                    << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b) << " alpha " << alpha
                    << " at " << place.rect.x << "," << place.rect.y;
            }
}

// False means that nothing was drawn and the caller has to use SDL. The surface must then be
// unchanged, or the band would be blended twice.
TEST(BlendFillTest, LeavesOtherFormatsAndFarCoordinatesToSdl) {
    SurfacePtr other(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    EXPECT_FALSE(rt::blendFill(*other, {0, 0, 4, 4}, {0, 0, 4, 4}, {0, 0, 0, 128}));
    auto surface = patterned(4, 4);
    auto untouched = patterned(4, 4);
    // 3e9 is above the largest 32-bit int, 2147483647, and infinity has no integer value at all,
    // so neither can be cut down to a pixel position.
    EXPECT_FALSE(rt::blendFill(*surface, {3e9f, 0, 4, 4}, {0, 0, 4, 4}, {0, 0, 0, 128}));
    EXPECT_FALSE(rt::blendFill(*surface, {0, 0, std::numeric_limits<float>::infinity(), 4}, {0, 0, 4, 4},
                               {0, 0, 0, 128}));
    EXPECT_TRUE(samePixels(*surface, *untouched));
}

TEST(BlendFillTest, TheOffscreenRendererFillsAsSdlBetweenItsOtherDrawing) {
    // A see-through band over a picture, under a second picture, clipped: the
    // band must land between the two, with SDL's pixels.
    auto picture = rt::Texture::solid(40, 32, 0x3080c0ffu);
    auto small = rt::Texture::solid(10, 10, 0x3080c0ffu);
    auto r = rt::Renderer::createOffscreen(64, 32);
    r->clear(0x102030ffu);
    rendertest::drawQuad(*r, picture.get(), 0, 0, 40, 32);
    r->pushClipRect({4, 2, 50, 20});
    // No texture, so the quad is plain colour: black with alpha 0xb3, 179 of 255. The clip leaves
    // columns 4 to 53 and rows 2 to 12 of it.
    rendertest::drawQuad(*r, nullptr, 2, 1, 60, 12, 0x000000b3u);
    r->popClipRect();
    rendertest::drawQuad(*r, small.get(), 30, 20, 10, 10);
    rt::PixelData drawn = r->readPixels();

    // The clear below covers the pattern, so it does not reach the result.
    auto expected = patterned(64, 32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected.get());
    ASSERT_NE(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 0x10, 0x20, 0x30, 0xff);
    SDL_RenderClear(sdl);
    SDL_SetRenderDrawColor(sdl, 0x30, 0x80, 0xc0, 0xff);
    SDL_FRect first{0, 0, 40, 32}, band{2, 1, 60, 12}, second{30, 20, 10, 10};
    SDL_RenderFillRectF(sdl, &first);
    SDL_Rect clip{4, 2, 50, 20};
    // Set for the band alone and lifted before the second picture, as the push and pop above do.
    SDL_RenderSetClipRect(sdl, &clip);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0xb3);
    SDL_RenderFillRectF(sdl, &band);
    SDL_RenderSetClipRect(sdl, nullptr);
    // Blending is still on, but at full alpha it simply replaces what is below.
    SDL_SetRenderDrawColor(sdl, 0x30, 0x80, 0xc0, 0xff);
    SDL_RenderFillRectF(sdl, &second);
    SDL_RenderFlush(sdl);
    SDL_DestroyRenderer(sdl);

    ASSERT_EQ(drawn.width, 64);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint8_t* e = static_cast<const uint8_t*>(expected->pixels) + y * expected->pitch + x * 4;
            // The surface holds red, green, blue and alpha in that order in memory; red goes on
            // top to match pixel(). The background's bytes 10, 20, 30, ff become 0x102030ff.
            uint32_t want = uint32_t(e[0]) << 24 | uint32_t(e[1]) << 16 | uint32_t(e[2]) << 8 | e[3];
            ASSERT_EQ(drawn.pixel(x, y), want) << x << "," << y;
        }
}

TEST(BlendFillTest, ABitmapCopyOfASeeThroughBandHoldsTheBandAndLeavesTheFrame) {
    // Drawn into a texture, the band goes where SDL puts it, not into the frame.
    auto r = rt::Renderer::createOffscreen(32, 16);
    r->clear(0x102030ffu);
    // Kept to show afterwards that the copy left each byte of the frame alone.
    rt::PixelData frameBefore = r->readPixels();
    auto band = std::make_shared<rt::Quad>(20, 8, 0xff0000);
    band->setAlpha(0.5);
    rt::PixelData bitmap = r->copyToBitmap(*band);
    ASSERT_EQ(bitmap.width, 20);
    ASSERT_EQ(bitmap.height, 8);
    // Half alpha is about 0x80, and red stays at full strength: the colour is not multiplied by
    // the alpha. The tolerance of 3 allows for rounding.
    EXPECT_TRUE(testsupport::colorNear(bitmap.pixel(10, 4), 0xff000080u, 3));
    EXPECT_EQ(r->readPixels().rgba, frameBefore.rgba);
}
