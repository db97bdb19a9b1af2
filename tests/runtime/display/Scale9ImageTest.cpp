/*
 * Checks how a nine-cell image lays out its 4 x 4 grid of vertices at different sizes, and which
 * texture coordinates each vertex keeps. A helper builds a 30 x 30 image with 10-unit corners, so
 * the expected positions can be read off directly. The remaining tests cover how width and height
 * act on the image's size, and grids that reach outside the texture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"
#include "support/DisplayTestSupport.h"

namespace {

using rt::Point;
using rt::Rectangle;
using rt::Scale9Image;
using rt::Texture;

// A 30 x 30 texture whose grid leaves corners of 10 x 10.
std::shared_ptr<Scale9Image> image() {
    // The grid cuts both axes at 10 and 20, giving natural lines at 0, 10, 20 and 30.
    return std::make_shared<Scale9Image>(Texture::solid(30, 30, 0xffffffff), Rectangle{10, 10, 10, 10});
}

// The 16 vertices are stored row by row, four to a row, so the first four hold the x of every
// vertical line.
std::vector<double> column(const std::array<Point, 16>& p) {
    return {p[0].x, p[1].x, p[2].x, p[3].x};
}
// Steps of four go down the left edge and give the y of every horizontal line.
std::vector<double> row(const std::array<Point, 16>& p) {
    return {p[0].y, p[4].y, p[8].y, p[12].y};
}

TEST(Scale9Image, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    struct Case {
        const char* name;
        double width, height;
        std::vector<double> xs, ys;
    };
    // Stretched to 200, the right corner starts at 200 - 10 = 190. Squeezed to 10, the two corners
    // want 20, so each is halved to 5 and both inner lines meet there.
    const Case cases[] = {
        {"natural", 30, 30, {0, 10, 20, 30}, {0, 10, 20, 30}},
        {"stretched", 200, 50, {0, 10, 190, 200}, {0, 10, 40, 50}},
        // Narrower than both corners: the corners shrink alike and the centre vanishes.
        {"squeezed", 10, 30, {0, 5, 5, 10}, {0, 10, 20, 30}},
        {"flat", 200, 0, {0, 10, 190, 200}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = image();
        s->setSize(c.width, c.height);
        auto p = s->vertexPositions();
        EXPECT_EQ(column(p), c.xs);
        EXPECT_EQ(row(p), c.ys);
    }
}

TEST(Scale9Image, DrawsNineCellsWithTheGridsTextureCoordinates) {
    auto s = image();
    s->setSize(200, 50);
    s->setColor(0x336699);
    auto rec = testsupport::renderToRecording(*s);
    ASSERT_EQ(rec.draws().size(), 1u);
    const auto& d = *rec.draws()[0];
    ASSERT_EQ(d.vertices.size(), 16u);
    // Nine cells of two triangles need 9 * 6 = 54 indices. The centre is the fifth cell, so its
    // six start at 4 * 6 = 24.
    ASSERT_EQ(d.indices.size(), 54u);
    // The centre cell uses vertices 5, 6, 9 and 10.
    EXPECT_EQ(std::vector<int>(d.indices.begin() + 24, d.indices.begin() + 30),
              (std::vector<int>{5, 6, 9, 6, 10, 9}));
    EXPECT_FLOAT_EQ(d.vertices[5].x, 10);
    EXPECT_FLOAT_EQ(d.vertices[10].x, 190);
    EXPECT_FLOAT_EQ(d.vertices[10].y, 40);
    // The texture is cut at 10/30 and 20/30 whatever the drawn size. That is what keeps the
    // corners undistorted while the positions stretch.
    EXPECT_NEAR(d.vertices[5].u, 1.0 / 3, 1e-6);
    EXPECT_NEAR(d.vertices[10].u, 2.0 / 3, 1e-6);
    EXPECT_NEAR(d.vertices[15].v, 1.0, 1e-6);
    EXPECT_EQ(d.vertices[0].color, 0x336699ffu);
}

TEST(Scale9Image, WidthAndHeightResizeInsteadOfScaling) {
    auto parent = std::make_shared<rt::Sprite>();
    auto s = parent->addChild(image());
    s->setWidth(120);
    s->setHeight(44);
    // The new width goes into the image's own size and the scale is left alone, since scaling
    // would stretch the corners.
    EXPECT_DOUBLE_EQ(s->scaleX(), 1);
    EXPECT_DOUBLE_EQ(s->imageWidth(), 120);
    EXPECT_DOUBLE_EQ(s->width(), 120);
    EXPECT_DOUBLE_EQ(s->height(), 44);
    // With a scale, the size is chosen so that the bounds get the value.
    s->setScaleX(2);
    s->setWidth(100);
    // 100 in the parent's space divided by the scale of 2.
    EXPECT_DOUBLE_EQ(s->imageWidth(), 50);
    EXPECT_DOUBLE_EQ(s->width(), 100);
    // The tween property "width" resizes as well.
    s->setTweenProperty("width", 60);
    // 60 / 2 = 30, so the tween takes the same path as setWidth() and does not touch the scale.
    EXPECT_DOUBLE_EQ(s->imageWidth(), 30);
}

TEST(Scale9Image, AGridOutsideTheTextureIsKeptInside) {
    auto s = std::make_shared<Scale9Image>(Texture::solid(30, 30, 0xffffffff), Rectangle{-5, 25, 100, -3});
    // The left edge moves from -5 to 0, the width is cut to the texture's 30, and the negative
    // height becomes 0.
    EXPECT_EQ(s->scale9Grid(), (Rectangle{0, 25, 30, 0}));
    s->setSize(60, 60);
    auto rec = testsupport::renderToRecording(*s);
    // Even with an empty middle row, no vertex may sample outside the texture.
    for (const auto& v : rec.draws()[0]->vertices) {
        EXPECT_GE(v.u, 0.0f);
        EXPECT_LE(v.u, 1.0f);
        EXPECT_GE(v.v, 0.0f);
        EXPECT_LE(v.v, 1.0f);
    }
}

}  // namespace
