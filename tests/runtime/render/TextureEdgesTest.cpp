// A picture's transparent pixels beside its edge take the edge's colour, so
// that a smooth scale draws no dark fringe round it.

#include <gtest/gtest.h>

#include <vector>

#include "runtime/render/Texture.h"

namespace {

rt::PixelData row(std::vector<uint32_t> pixels) {
    rt::PixelData p;
    p.width = int(pixels.size());
    p.height = 1;
    for (uint32_t c : pixels)
        for (int shift : {24, 16, 8, 0}) p.rgba.push_back(uint8_t(c >> shift));
    return p;
}

uint32_t pixel(const rt::Texture& t, int x) {
    return t.readPixels().pixel(x, 0);
}

TEST(TextureEdgesTest, TransparentPixelsBesideAPictureTakeItsColourOnceAndKeepTheirAlpha) {
    // Red and blue edges, a transparent pixel between them, and one far from both.
    auto texture = rt::Texture::fromPixels(row({0xFF0000FF, 0, 0x0000FF80, 0, 0, 0}));
    auto region = rt::Texture::fromRegion(texture, {2, 0, 3, 1});
    const uint64_t before = texture->version();
    region->bleedEdges();  // a region bleeds its root's pixels
    EXPECT_EQ(pixel(*texture, 0), 0xFF0000FFu) << "visible pixels keep their colour";
    EXPECT_EQ(pixel(*texture, 1), 0x7F007F00u) << "between two edges: their average, still transparent";
    EXPECT_EQ(pixel(*texture, 2), 0x0000FF80u);
    EXPECT_EQ(pixel(*texture, 3), 0x0000FF00u) << "beside a half-visible pixel too";
    EXPECT_EQ(pixel(*texture, 4), 0u) << "one pixel only: the colour does not run on";
    EXPECT_GT(texture->version(), before) << "renderers upload the new pixels";

    const uint64_t bled = texture->version();
    texture->bleedEdges();
    EXPECT_EQ(texture->version(), bled) << "once for a root's pixels";
    EXPECT_EQ(pixel(*texture, 4), 0u);
}

TEST(TextureEdgesTest, PicturesWithoutPixelsOrWithoutTransparencyAreLeftAsTheyAre) {
    auto empty = rt::Texture::fromPixels(rt::PixelData{});
    empty->bleedEdges();
    EXPECT_TRUE(empty->readPixels().rgba.empty());
    auto solid = rt::Texture::solid(3, 2, 0x11223344);
    const uint64_t before = solid->version();
    solid->bleedEdges();
    EXPECT_EQ(solid->version(), before);
}

}  // namespace
