/*
 * Draws quads and images into a recording and checks the positions, colours, texture and texture
 * coordinates that come out. The textures are solid colours or regions of a small generated atlas,
 * so expected coordinates can be worked out by hand. The image tests also cover swapping and
 * trimming textures, and what remains to draw when a texture is absent or disposed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "support/DisplayTestSupport.h"

namespace {

using rt::Image;
using rt::Quad;
using rt::Texture;
using testsupport::renderToRecording;

TEST(Quad, DrawsItsCornersInTheirColours) {
    Quad q(40, 20, 0x123456);
    q.setVertexColor(3, 0xabcdef);
    auto rec = renderToRecording(q);
    ASSERT_EQ(rec.draws().size(), 1u);
    const auto& d = *rec.draws()[0];
    EXPECT_EQ(d.texture, nullptr);
    // Two triangles share the diagonal from corner 1 to corner 2. Corners run left to right and
    // then top to bottom, so 3 is the far corner.
    EXPECT_EQ(d.indices, (std::vector<int>{0, 1, 2, 1, 3, 2}));
    EXPECT_FLOAT_EQ(d.vertices[1].x, 40);
    EXPECT_FLOAT_EQ(d.vertices[2].y, 20);
    // Recorded colours carry alpha in the lowest byte: opaque 0x123456 becomes 0x123456ff.
    EXPECT_EQ(d.vertices[0].color, 0x123456ffu);
    EXPECT_EQ(d.vertices[3].color, 0xabcdefffu);
    EXPECT_EQ(q.color(), 0x123456u);
    // Setting the colour of the whole quad also replaces the one given to corner 3 alone.
    q.setColor(0xff0000);
    EXPECT_EQ(q.vertexColor(3), 0xff0000u);
    EXPECT_THROW(q.setVertexColor(4, 0), std::out_of_range);
    q.readjustSize(10, 5);
    EXPECT_DOUBLE_EQ(q.width(), 10);
}

// A 64 x 32 atlas: the left half red, the right half green.
std::shared_ptr<Texture> atlas() {
    rt::PixelData p;
    p.width = 64;
    p.height = 32;
    p.rgba.assign(64 * 32 * 4, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            // Rows are stored one after another with four bytes a pixel, so pixel (32, 0), the
            // first green one, starts at byte 128.
            size_t i = (size_t(y) * 64 + size_t(x)) * 4;
            p.rgba[i] = x < 32 ? 255 : 0;
            p.rgba[i + 1] = x < 32 ? 0 : 255;
            p.rgba[i + 3] = 255;
        }
    return Texture::fromPixels(std::move(p));
}

TEST(Image, TakesItsTextureSizeAndMapsCornersIntoTheAtlas) {
    // The region covers x 32 to 64 and y 0 to 16 of the 64 x 32 atlas, which gives u from 0.5 to 1
    // and v from 0 to 0.5.
    auto region = Texture::fromRegion(atlas(), {32, 0, 32, 16});
    Image image(region);
    EXPECT_DOUBLE_EQ(image.width(), 32);
    EXPECT_DOUBLE_EQ(image.height(), 16);
    auto rec = renderToRecording(image);
    const auto& v = rec.draws()[0]->vertices;
    EXPECT_EQ(rec.draws()[0]->texture, region.get());
    EXPECT_FLOAT_EQ(v[0].u, 0.5f);
    EXPECT_FLOAT_EQ(v[0].v, 0.0f);
    EXPECT_FLOAT_EQ(v[3].u, 1.0f);
    EXPECT_FLOAT_EQ(v[3].v, 0.5f);

    // Per-corner coordinates: show the region's left half stretched over the image.
    image.setTexCoords(1, 0.5, 0);
    image.setTexCoords(3, 0.5, 1);
    auto half = renderToRecording(image);
    // Coordinates are given relative to the region and mapped on drawing: 0.5 + 0.5 * 0.5 = 0.75
    // in the atlas. The corner's position stays at 32.
    EXPECT_FLOAT_EQ(half.draws()[0]->vertices[1].u, 0.75f);
    EXPECT_FLOAT_EQ(half.draws()[0]->vertices[1].x, 32.0f);
    // Reading back gives the value relative to the region, not the atlas one.
    EXPECT_EQ(image.texCoords(3), (rt::Point{0.5, 1}));
    EXPECT_THROW(image.setTexCoords(-1, 0, 0), std::out_of_range);
}

TEST(Image, SwapsTexturesAndReadjustsOnlyWhenAsked) {
    Image image(Texture::solid(10, 10, 0xffffffff));
    image.setColor(0x808080);
    auto big = Texture::solid(30, 20, 0xffffffff);
    image.setTexture(big);
    // The new texture is 30 wide, but the size stays until readjustSize() is called. Without
    // arguments that call takes the texture's size.
    EXPECT_DOUBLE_EQ(image.width(), 10);
    image.readjustSize();
    EXPECT_DOUBLE_EQ(image.width(), 30);
    EXPECT_DOUBLE_EQ(image.height(), 20);
    image.readjustSize(15, 10);
    EXPECT_DOUBLE_EQ(image.width(), 15);
    auto rec = renderToRecording(image);
    EXPECT_EQ(rec.draws()[0]->texture, big.get());
    EXPECT_EQ(rec.draws()[0]->vertices[0].color, 0x808080ffu);  // the tint
    EXPECT_TRUE(image.smoothing());
    image.setSmoothing(false);
    EXPECT_FALSE(image.smoothing());
}

TEST(Image, TrimmedTextureDrawsOnlyItsContent) {
    // 16 x 16 of content shown in a 32 x 32 frame, 8 units in from the left and the top.
    auto trimmed = Texture::fromRegion(atlas(), {0, 0, 16, 16}, rt::Rectangle{-8, -8, 32, 32});
    Image image(trimmed);
    EXPECT_DOUBLE_EQ(image.width(), 32);
    auto rec = renderToRecording(image);
    const auto& v = rec.draws()[0]->vertices;
    // The frame's origin of -8 moves the content to 0 - (-8) = 8, and its 16 units end at 24. The
    // width above is the frame's 32, not the content's 16.
    EXPECT_FLOAT_EQ(v[0].x, 8);
    EXPECT_FLOAT_EQ(v[0].y, 8);
    EXPECT_FLOAT_EQ(v[3].x, 24);
    EXPECT_FLOAT_EQ(v[0].u, 0.0f);
    // 16 of the atlas's 64 columns give 0.25, and 16 of its 32 rows give 0.5. The empty margin has
    // no share in the coordinates.
    EXPECT_FLOAT_EQ(v[3].u, 0.25f);
    EXPECT_FLOAT_EQ(v[3].v, 0.5f);
}

TEST(Image, NullOrDisposedTexturesDrawNothing) {
    Image empty;
    EXPECT_DOUBLE_EQ(empty.width(), 0);
    EXPECT_TRUE(renderToRecording(empty).draws().empty());

    auto texture = Texture::solid(4, 4, 0xffffffff);
    Image image(texture);
    // The image still holds this texture, so drawing has to notice the disposal itself.
    texture->dispose();
    EXPECT_TRUE(renderToRecording(image).draws().empty());

    Image owned(Texture::solid(4, 4, 0xffffffff));
    owned.dispose();
    // Disposing the image drops its reference to the texture.
    EXPECT_EQ(owned.texture(), nullptr);
    EXPECT_TRUE(renderToRecording(owned).draws().empty());
}

}  // namespace
