#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/TextureAtlas.h"
#include "runtime/text/FontManager.h"
#include "runtime/text/TextField.h"
#include "support/RenderTestSupport.h"

using namespace rt;
using testsupport::colorNear;
using testsupport::makePixels;
using testsupport::OffscreenRender;

namespace {

constexpr uint32_t GREY = 0x404040ff;

class OffscreenRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        FontManager::resetForTests();
        TextField::setContentScale(1.0);
    }
    void TearDown() override { FontManager::resetForTests(); }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100, 0x404040);
};

// Counts pixels in a rectangle whose colour is near `rgba`.
int countNear(const PixelData& p, int x0, int y0, int x1, int y1, uint32_t rgba, int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (colorNear(p.pixel(x, y), rgba, tolerance)) ++n;
    return n;
}

}  // namespace

TEST_F(OffscreenRenderTest, AtlasImageScaleNineRotatedQuadAndChineseText) {
    // An atlas: red left half, blue right half.
    auto sheet = Texture::fromPixels(
        makePixels(32, 16, [](int x, int) { return x < 16 ? 0xff0000ffu : 0x0000ffffu; }));
    TextureAtlas atlas(sheet);
    atlas.addRegion("red", {0, 0, 16, 16});
    atlas.addRegion("blue", {16, 0, 16, 16});
    auto image = stage->addChild(std::make_shared<Image>(atlas.getTexture("blue")));
    image->setX(10);
    image->setY(10);
    image->setScaleX(2);
    image->setScaleY(2);

    // A scale-9 skin: a 4 px green frame around white, stretched to 60 x 30.
    auto skin = Texture::fromPixels(makePixels(12, 12, [](int x, int y) {
        return (x < 4 || y < 4 || x >= 8 || y >= 8) ? 0x00ff00ffu : 0xffffffffu;
    }));
    auto nine = stage->addChild(std::make_shared<Scale9Image>(skin, Rectangle{4, 4, 4, 4}));
    nine->setX(50);
    nine->setY(10);
    nine->setSize(60, 30);

    // A half-transparent red square turned by 45 degrees about its centre.
    auto quad = stage->addChild(std::make_shared<Quad>(40, 40, 0xff0000));
    quad->setPivotX(20);
    quad->setPivotY(20);
    quad->setX(150);
    quad->setY(50);
    quad->setRotation(std::numbers::pi / 4);
    quad->setAlpha(0.5);

    auto text = stage->addChild(std::make_shared<TextField>(120, 30, "中文测试", "ui", 20, 0xffffff));
    text->setHAlign(HAlign::Left);
    text->setVAlign(VAlign::Top);
    text->setY(60);

    OffscreenRender target(200, 100);
    const PixelData& p = target.render(*stage);
    target.saveIfAsked("atlas_nine_quad_text");

    EXPECT_TRUE(colorNear(p.pixel(25, 25), 0x0000ffff));  // the blue region only, scaled
    EXPECT_TRUE(colorNear(p.pixel(11, 11), 0x0000ffff));
    EXPECT_TRUE(colorNear(p.pixel(41, 41), 0x0000ffff));
    EXPECT_TRUE(colorNear(p.pixel(45, 45), GREY));

    EXPECT_TRUE(colorNear(p.pixel(51, 11), 0x00ff00ff));   // corner keeps its 4 px
    EXPECT_TRUE(colorNear(p.pixel(55, 15), 0xffffffff));   // just inside the frame: not scaled up
    EXPECT_TRUE(colorNear(p.pixel(80, 25), 0xffffffff));   // centre stretched
    EXPECT_TRUE(colorNear(p.pixel(108, 25), 0x00ff00ff));  // right edge
    EXPECT_TRUE(colorNear(p.pixel(80, 38), 0x00ff00ff));   // bottom edge
    EXPECT_TRUE(colorNear(p.pixel(111, 25), GREY));

    const uint32_t blend = 0x9f2020ff;  // half red over grey
    EXPECT_TRUE(colorNear(p.pixel(150, 50), blend, 3));
    EXPECT_TRUE(colorNear(p.pixel(150 + 26, 50), blend, 3));      // a tip of the diamond
    EXPECT_TRUE(colorNear(p.pixel(150 + 17, 50 + 17), GREY, 3));  // a corner of the unturned square

    // The text: white ink within its line, nothing beyond four glyphs.
    double advance = FontManager::getInstance().font("ui", 20, false)->measure("中文测试", true);
    EXPECT_EQ(text->textWidth(), advance);
    int ink = countNear(p, 2, 62, 2 + int(advance), 90, 0xffffffff, 60);
    EXPECT_GT(ink, 40);
    EXPECT_EQ(countNear(p, 4 + int(advance), 60, 120, 90, 0xffffffff, 120), 0);
}

TEST_F(OffscreenRenderTest, ScalesTheStageToThePixels) {
    auto quad = stage->addChild(std::make_shared<Quad>(10, 10, 0xffffff));
    quad->setX(20);
    quad->setY(20);
    OffscreenRender target(400, 200, 2.0);
    const PixelData& p = target.render(*stage);
    EXPECT_EQ(p.width, 400);
    EXPECT_TRUE(colorNear(p.pixel(41, 41), 0xffffffff));
    EXPECT_TRUE(colorNear(p.pixel(59, 59), 0xffffffff));
    EXPECT_TRUE(colorNear(p.pixel(61, 61), GREY));
}

TEST_F(OffscreenRenderTest, OverlaysDrawAboveTheTree) {
    stage->addChild(std::make_shared<Quad>(50, 50, 0xff0000));
    auto overlay = std::make_shared<Quad>(10, 10, 0x00ff00);
    stage->addOverlay(overlay);
    OffscreenRender target(200, 100);
    EXPECT_TRUE(colorNear(target.render(*stage).pixel(5, 5), 0x00ff00ff));
    EXPECT_TRUE(colorNear(target.pixel(20, 20), 0xff0000ff));
}

TEST_F(OffscreenRenderTest, CopyToBitmapDrawsOneObjectInItsOwnCoordinates) {
    // A picture with a transparent hole, inside a sprite placed, scaled and faded on the stage.
    auto holed = Texture::fromPixels(makePixels(20, 20, [](int x, int y) {
        return (x >= 8 && x < 12 && y >= 8 && y < 12) ? 0x00000000u : 0x3080c0ffu;
    }));
    auto sprite = stage->addChild(std::make_shared<Sprite>());
    sprite->setX(120);
    sprite->setY(40);
    sprite->setScaleX(3);
    auto picture = sprite->addChild(std::make_shared<Image>(holed));
    picture->setX(5);
    picture->setY(5);

    OffscreenRender target(400, 200, 2.0);
    PixelData bitmap = target.renderer().copyToBitmap(*sprite);
    EXPECT_EQ(bitmap.width, 25);  // from the local origin to the bounds' right and bottom
    EXPECT_EQ(bitmap.height, 25);
    struct Probe {
        double x, y;
        uint8_t alpha;
    };
    const Probe probes[] = {{6, 6, 255}, {24.5, 24.5, 255}, {15, 15, 0}, {2, 2, 0}, {30, 30, 0}, {-1, 10, 0}};
    for (const Probe& pr : probes) EXPECT_EQ(bitmap.alphaAt(pr.x, pr.y), pr.alpha) << pr.x << "," << pr.y;
    EXPECT_TRUE(colorNear(bitmap.pixel(6, 6), 0x3080c0ff));

    sprite->setAlpha(0.5);
    PixelData faded = target.renderer().copyToBitmap(*sprite);
    EXPECT_NEAR(faded.alphaAt(6, 6), 128, 2);
    EXPECT_TRUE(colorNear(faded.pixel(6, 6), 0x3080c080, 3));  // colour given back straight

    // The renderer draws frames as before.
    const PixelData& frame = target.render(*stage);
    EXPECT_TRUE(colorNear(frame.pixel(2 * (120 + 3 * 6), 2 * (40 + 6)), 0x3080c0ff, 80));
    EXPECT_TRUE(colorNear(frame.pixel(10, 10), GREY));
    EXPECT_TRUE(target.renderer().copyToBitmap(*std::make_shared<Sprite>()).rgba.empty());
}

TEST_F(OffscreenRenderTest, LargeTurnedMirroredAndRotatedImagesShowOnlyTheirRegion) {
    // The region lies far into a wide atlas, so that the software renderer's
    // texel coordinates are large; drawn big at scale 2, its two triangles
    // would wrap SDL's integer products and sample outside the region.
    constexpr uint32_t REGION = 0x20c040ffu, ELSEWHERE = 0xff00ffffu;
    auto sheet = Texture::fromPixels(
        makePixels(2048, 256, [](int x, int y) { return x >= 1024 && y >= 128 ? REGION : ELSEWHERE; }));
    TextureAtlas atlas(sheet);
    atlas.addRegion("far", {1024, 128, 1024, 128});
    struct Turn {
        const char* name;
        double rotation;
        double mirror;
    };
    const Turn turns[] = {{"turned by pi", std::numbers::pi, 1},
                          {"mirrored", 0, -1},
                          {"rotated by 90 degrees", std::numbers::pi / 2, 1}};
    constexpr double SCALE = 2;
    constexpr int PIXELS = 2100;
    OffscreenRender target(PIXELS, PIXELS, SCALE);
    auto square = std::make_shared<Stage>(PIXELS / SCALE, PIXELS / SCALE, 0x000000);
    for (const Turn& turn : turns) {
        for (double side : {256.0, 512.0, 1024.0}) {
            SCOPED_TRACE(::testing::Message() << turn.name << ", side " << side);
            auto image = square->addChild(std::make_shared<Image>(atlas.getTexture("far")));
            image->setPivotX(512);
            image->setPivotY(64);
            image->setScaleX(turn.mirror * side / 1024);
            image->setScaleY(side / 128);
            image->setRotation(turn.rotation);
            image->setX(PIXELS / SCALE / 2);
            image->setY(PIXELS / SCALE / 2);
            const PixelData& p = target.render(*square);
            // Every pixel inside the quad, less a 2 px rim where the edges are filtered.
            const int half = int(side * SCALE / 2) - 2, centre = PIXELS / 2;
            int wrong = 0;
            for (int y = centre - half; y < centre + half; ++y)
                for (int x = centre - half; x < centre + half; ++x)
                    if (p.pixel(x, y) != REGION) ++wrong;
            EXPECT_EQ(wrong, 0);
            EXPECT_TRUE(colorNear(p.pixel(centre - half - 6, centre), 0x000000ff));
            image->removeFromParent(true);
        }
    }
}
