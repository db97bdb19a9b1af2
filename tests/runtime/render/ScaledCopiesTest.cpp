#include "runtime/render/ScaledCopies.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>

#include "DrawQuad.h"
#include "runtime/render/Renderer.h"
#include "support/RenderTestSupport.h"

using namespace rt;
using rendertest::drawQuad;
using testsupport::makePixels;

namespace {

// A picture with edges, a gradient and soft alpha, so that scaling shows in every pixel.
std::shared_ptr<Texture> pattern() {
    return Texture::fromPixels(makePixels(24, 16, [](int x, int y) {
        const uint32_t a = (x + y) % 5 == 0 ? 0x60 : 0xff;
        return (uint32_t(x * 10) << 24) | (uint32_t(y * 15) << 16) | (uint32_t((x ^ y) * 8) << 8) | a;
    }));
}

int largestDifference(const PixelData& a, const PixelData& b) {
    int most = 0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        most = std::max(most, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    return most;
}

// Draws the same scene of scaled and unscaled pieces, tinted and half
// transparent, twice; with `cut`, one more piece under a clip.
PixelData drawScene(Renderer& r, const Texture& texture, std::optional<Rectangle> cut = {}) {
    PixelData last;
    for (int frame = 0; frame < 2; ++frame) {
        r.clear(0x204060ff);
        drawQuad(r, &texture, 3, 2, 19, 13);                // shrunk
        drawQuad(r, &texture, 30, 2, 24, 16);               // as it is
        drawQuad(r, &texture, 60, 2, 36, 24, 0xff8040c0);   // grown, tinted, half transparent
        drawQuad(r, &texture, 50, 30, 19, 13, 0x80ff80ff);  // the shrunk piece again, another tint
        if (cut) r.pushClipRect(*cut);
        drawQuad(r, &texture, 5, 28, 30, 20);  // grown
        if (cut) r.popClipRect();
        r.flush();
        last = r.readPixels();
    }
    return last;
}

// A software renderer on a 64 x 64 surface and an 8 x 8 texture of it, freed in turn whatever the test ends
// with.
struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    SDL_Texture* source =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 8, 8)
                 : nullptr;

    SoftwareTarget() = default;
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;
    ~SoftwareTarget() {
        if (source) SDL_DestroyTexture(source);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

}  // namespace

TEST(ScaledCopiesTest, AFrameDrawnFromKeptCopiesLooksAsOneScaledAsItIsDrawn) {
    auto texture = pattern();
    auto kept = Renderer::createOffscreen(100, 50);
    auto plain = Renderer::createOffscreen(100, 50);
    plain->keepScaledCopies(false);
    EXPECT_LE(largestDifference(drawScene(*kept, *texture), drawScene(*plain, *texture)), 2);
    ASSERT_NE(kept->scaledCopies(), nullptr);
    EXPECT_EQ(kept->scaledCopies()->count(), 3u);  // three scaled sizes, each kept once
}

TEST(ScaledCopiesTest, OpaquePiecesKeptAreCopiedAsBlendingThemWouldDraw) {
    // Without a transparent pixel, kept copies drawn untinted are copied, not
    // blended; tinted or half transparent (as in the scene) they still blend.
    auto texture = Texture::fromPixels(makePixels(24, 16, [](int x, int y) {
        return (uint32_t(x * 10) << 24) | (uint32_t(y * 15) << 16) | (uint32_t((x ^ y) * 8) << 8) | 0xff;
    }));
    auto kept = Renderer::createOffscreen(100, 50);
    auto plain = Renderer::createOffscreen(100, 50);
    plain->keepScaledCopies(false);
    EXPECT_LE(largestDifference(drawScene(*kept, *texture), drawScene(*plain, *texture)), 2);
    EXPECT_EQ(kept->scaledCopies()->count(), 3u);
}

TEST(ScaledCopiesTest, AClipCutsAKeptCopyWithoutShiftingItsPixels) {
    // SDL scales a cut piece from a cut source, which shifts its texels as
    // the clip moves; a kept copy is the whole piece, cut as it is blitted.
    auto texture = pattern();
    auto r = Renderer::createOffscreen(100, 50);
    const Rectangle cut{0, 30, 40, 10};
    const PixelData whole = drawScene(*r, *texture);
    const PixelData clipped = drawScene(*r, *texture, cut);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool inside = cut.contains(x, y) || (x >= 50 && y >= 30);
            if (inside || x >= 40 || y < 28) continue;
            EXPECT_EQ(clipped.pixel(x, y), 0x204060ffu) << x << ", " << y;  // nothing outside the clip
        }
    for (int y = 30; y < 40; ++y)
        for (int x = 5; x < 35; ++x) ASSERT_EQ(clipped.pixel(x, y), whole.pixel(x, y)) << x << ", " << y;
}

TEST(ScaledCopiesTest, NewPixelsOfATextureAreScaledAnew) {
    auto texture = Texture::solid(4, 4, 0xff0000ff);
    auto r = Renderer::createOffscreen(20, 20);
    r->clear(0x000000ff);
    drawQuad(*r, texture.get(), 0, 0, 10, 10);
    r->flush();
    EXPECT_EQ(r->readPixels().pixel(5, 5), 0xff0000ffu);
    texture->setPixels(Texture::solid(4, 4, 0x0000ffff)->readPixels());
    drawQuad(*r, texture.get(), 0, 0, 10, 10);
    r->flush();
    EXPECT_EQ(r->readPixels().pixel(5, 5), 0x0000ffffu);
}

TEST(ScaledCopiesTest, KeepsWithinItsBudget) {
    SoftwareTarget target;
    ASSERT_NE(target.source, nullptr);
    SDL_Texture* source = target.source;
    auto owner = std::make_shared<int>(0);
    // Room for two 16 x 16 copies (1 KiB each).
    ScaledCopies copies(target.renderer, 2048);
    const SDL_Rect whole{0, 0, 8, 8};
    EXPECT_NE(copies.get(source, owner, 1, whole, 16, 16, true), nullptr);
    EXPECT_NE(copies.get(source, owner, 1, whole, 16, 15, true), nullptr);
    // A third in the same frame goes over: drawn as before, nothing dropped.
    EXPECT_EQ(copies.get(source, owner, 1, whole, 15, 16, true), nullptr);
    EXPECT_EQ(copies.count(), 2u);
    copies.endFrame();
    // The next frame keeps what it draws and lets the rest go.
    EXPECT_NE(copies.get(source, owner, 1, whole, 16, 16, true), nullptr);
    EXPECT_NE(copies.get(source, owner, 1, whole, 15, 16, true), nullptr);
    EXPECT_EQ(copies.count(), 2u);
    EXPECT_EQ(copies.bytes(), size_t(16 * 16 * 4 + 15 * 16 * 4));
    EXPECT_EQ(copies.get(nullptr, owner, 1, whole, 16, 16, true), nullptr);
    EXPECT_EQ(copies.get(source, owner, 1, whole, ScaledCopies::MAX_SIDE + 1, 4, true), nullptr);
}

TEST(ScaledCopiesTest, ThePiecesOfATextureGoneGoWithIt) {
    SoftwareTarget target;
    ASSERT_NE(target.source, nullptr);
    SDL_Texture* source = target.source;
    auto kept = std::make_shared<int>(0);
    auto closed = std::make_shared<int>(1);
    ScaledCopies copies(target.renderer);
    const SDL_Rect whole{0, 0, 8, 8};
    ASSERT_NE(copies.get(source, kept, 1, whole, 16, 16, true), nullptr);
    ASSERT_NE(copies.get(source, closed, 1, whole, 16, 16, true), nullptr);
    ASSERT_NE(copies.get(source, closed, 1, whole, 12, 12, true), nullptr);
    copies.endFrame();
    // A panel closes: its picture goes, and the next piece made lets its pieces go, well within the
    // budget.
    closed.reset();
    copies.endFrame();
    EXPECT_EQ(copies.count(), 3u) << "no piece made: nothing looked at";
    ASSERT_NE(copies.get(source, kept, 1, whole, 20, 20, true), nullptr);
    copies.endFrame();
    EXPECT_EQ(copies.count(), 2u);
    EXPECT_EQ(copies.bytes(), size_t(16 * 16 * 4 + 20 * 20 * 4));
    EXPECT_NE(copies.get(source, kept, 1, whole, 16, 16, true), nullptr)
        << "the living picture's piece stays";
}
