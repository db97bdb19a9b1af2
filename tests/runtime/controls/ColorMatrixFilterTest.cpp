/*
 * Checks ColorMatrixFilter on two levels. First single pixels go through applyTo() and are
 * compared with exact results, which fixes the arithmetic and the order of the adjustments. Then a
 * filtered sprite is rendered offscreen, to check where the result is drawn and how alpha applies
 * to it. The filter's renderCount() shows when its bitmap is made again and when it is reused.
 */
#include "runtime/controls/ColorMatrixFilter.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/RenderTestSupport.h"

using namespace rt;
using testsupport::colorNear;

namespace {

// One pixel through a filter.
uint32_t filtered(const ColorMatrixFilter& filter, uint32_t rgba) {
    // The colour is written as 0xRRGGBBAA, so the highest byte goes first into the pixel data.
    PixelData pixels{1, 1, {uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)}};
    filter.applyTo(pixels);
    return pixels.pixel(0, 0);
}

}  // namespace

// Brightness adds its share of 255: 0x64 is 100, and 100 + 25.5 rounds to 126, 0x7e. Saturation -1
// turns red into its luminance, 0.299 x 255 = 76, 0x4c. Contrast +1 doubles the distance from 128:
// 100 becomes 2 x 100 - 128 = 72, 0x48, while 200 would become 272 and is cut to 255.
TEST(ColorMatrixFilterTest, AdjustmentsChangePixelsAsExpected) {
    struct Case {
        const char* name;
        void (*adjust)(ColorMatrixFilter&);
        uint32_t in, out;
    };
    const Case cases[] = {
        {"identity", [](ColorMatrixFilter&) {}, 0x6432c8ff, 0x6432c8ff},
        {"brightness +0.1", [](ColorMatrixFilter& f) { f.adjustBrightness(0.1); }, 0x6432c8ff, 0x7e4ce2ff},
        {"brightness -1", [](ColorMatrixFilter& f) { f.adjustBrightness(-1); }, 0x6432c8ff, 0x000000ff},
        {"brightness keeps alpha", [](ColorMatrixFilter& f) { f.adjustBrightness(0.2); }, 0x00000000,
         0x33333300},
        {"saturation -1", [](ColorMatrixFilter& f) { f.adjustSaturation(-1); }, 0xff0000ff, 0x4c4c4cff},
        {"contrast +1", [](ColorMatrixFilter& f) { f.adjustContrast(1); }, 0x64c880ff, 0x48ff80ff},
        // Each adjustment follows the ones before it.
        {"brightness then contrast",
         [](ColorMatrixFilter& f) {
             // The red of 100 becomes 125.5 and then 2 x 125.5 - 128 = 123, 0x7b.
             f.adjustBrightness(0.1);
             f.adjustContrast(1);
         },
         0x640000ff, 0x7b0000ff},
        {"contrast then brightness",
         [](ColorMatrixFilter& f) {
             // In this order red is 72 + 25.5 = 97.5, 0x62. Green goes from 0 to -128 and then to
             // -102.5, which ends at 0. Were values cut to 0 between the two steps, green would
             // come out as 26, so the range is applied once at the end.
             f.adjustContrast(1);
             f.adjustBrightness(0.1);
         },
         0x640000ff, 0x620000ff},
    };
    for (const Case& c : cases) {
        // A fresh filter for each case, because adjustments add up in the one they are called on.
        ColorMatrixFilter filter;
        c.adjust(filter);
        EXPECT_EQ(filtered(filter, c.in), c.out) << c.name << std::hex << " got " << filtered(filter, c.in);
    }
}

namespace {

// The quad covers x 10 to 40 and y 20 to 40 on the stage, which starts left of the sprite's
// origin. The filter removes all saturation, so the red quad shows as grey 0x4c, a value that
// tells filtered and unfiltered pixels apart.
class FilteredRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A sprite at (20, 20) with a red quad that reaches 10 to its left.
        sprite->setX(20);
        sprite->setY(20);
        quad->setX(-10);
        sprite->addChild(quad);
        stage->addChild(sprite);
        filter->adjustSaturation(-1);
    }
    void TearDown() override { stage->dispose(); }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(64, 64, 0x000000);
    testsupport::OffscreenRender target{64, 64};
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    std::shared_ptr<Quad> quad = std::make_shared<Quad>(30, 20, 0xff0000);
    std::shared_ptr<ColorMatrixFilter> filter = std::make_shared<ColorMatrixFilter>();
};

}  // namespace

TEST_F(FilteredRenderTest, ObjectIsDrawnThroughTheFilterInItsPlace) {
    target.render(*stage);
    // Drawn once without the filter, to show that this pixel is red before the filter is set.
    EXPECT_TRUE(colorNear(target.pixel(15, 25), 0xff0000ff));
    sprite->setFilter(filter);
    target.render(*stage);
    EXPECT_TRUE(colorNear(target.pixel(15, 25), 0x4c4c4cff, 2)) << "parts left of the origin are not cut";
    EXPECT_TRUE(colorNear(target.pixel(38, 38), 0x4c4c4cff, 2));
    EXPECT_TRUE(colorNear(target.pixel(41, 25), 0x000000ff)) << "nothing beyond the quad";
    EXPECT_TRUE(colorNear(target.pixel(15, 41), 0x000000ff));

    sprite->setAlpha(0.5);
    target.render(*stage);
    // Half of 0x4c, which is 76, over black gives 38, 0x26. The alpha is applied to the filtered
    // result.
    EXPECT_TRUE(colorNear(target.pixel(15, 25), 0x262626ff, 3)) << "the object's alpha still applies";

    sprite->setFilter(nullptr);
    sprite->setAlpha(1);
    target.render(*stage);
    // Taking the filter away brings back direct drawing with the original colour.
    EXPECT_TRUE(colorNear(target.pixel(15, 25), 0xff0000ff));
}

TEST_F(FilteredRenderTest, BitmapIsMadeAgainOnlyWhenTheObjectOrTheMatrixChanges) {
    sprite->setFilter(filter);
    target.render(*stage);
    target.render(*stage);
    // Two renders, one bitmap: the second render reuses it.
    EXPECT_EQ(filter->renderCount(), 1);

    sprite->setX(30);
    sprite->setAlpha(0.8);
    target.render(*stage);
    EXPECT_EQ(filter->renderCount(), 1) << "moving or fading the object keeps the bitmap";
    // The quad now covers x 20 to 50. Its grey of 76 at an alpha of 0.8 is 61, 0x3d.
    EXPECT_TRUE(colorNear(target.pixel(25, 25), 0x3d3d3dff, 3));

    // Alpha is put back first, so the expected grey depends on the new colour alone. Green has a
    // luminance of 0.587 x 255 = 150, 0x96.
    sprite->setAlpha(1);
    quad->setColor(0x00ff00);
    target.render(*stage);
    EXPECT_EQ(filter->renderCount(), 2);
    EXPECT_TRUE(colorNear(target.pixel(25, 25), 0x969696ff, 2));

    // Clearing the matrix counts as a change, so the bitmap is made a third time and the green
    // comes through unaltered.
    filter->reset();
    target.render(*stage);
    EXPECT_EQ(filter->renderCount(), 3);
    EXPECT_TRUE(colorNear(target.pixel(25, 25), 0x00ff00ff));
}

TEST_F(FilteredRenderTest, EmptyObjectDrawsNothing) {
    quad->removeFromParent();
    sprite->setFilter(filter);
    target.render(*stage);
    // Without the quad the sprite has no area, so no bitmap is made and the background stays
    // black.
    EXPECT_EQ(filter->renderCount(), 0);
    EXPECT_TRUE(colorNear(target.pixel(25, 25), 0x000000ff));
}
