/*
 * Renders a display object alone through copyToBitmap and reads the pixels back, to pin that
 * neither its own position and scale nor its parent's offset reach the bitmap.
 */
#include "engine/utils/DisplayObjectUtils.h"

#include <gtest/gtest.h>

#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "support/RenderTestSupport.h"

namespace {

TEST(DisplayObjectUtilsTest, DrawsTheObjectAloneAtTheOrigin) {
    testsupport::OffscreenRender offscreen(64, 64);
    auto parent = std::make_shared<rt::Sprite>();
    parent->setX(30);
    auto picture = std::make_shared<rt::Sprite>();
    auto quad = std::make_shared<rt::Quad>(10, 6, 0xff0000);
    quad->setX(4);
    picture->addChild(quad);
    picture->setX(20);
    picture->setY(20);
    picture->setScaleX(3);
    parent->addChild(picture);

    rt::PixelData bitmap = engine::DisplayObjectUtils::copyToBitmap(*picture, offscreen.renderer());
    // Measured from the picture's own origin to the quad's right edge: 4 + 10 = 14. With the
    // picture's scale of 3 it would be 42, so the object's own transform is left out.
    EXPECT_EQ(bitmap.width, 14);
    EXPECT_EQ(bitmap.height, 6);
    EXPECT_EQ(bitmap.alpha(1, 1), 0);  // left of the quad: transparent
    EXPECT_TRUE(testsupport::colorNear(bitmap.pixel(5, 3), 0xff0000ff));
    EXPECT_TRUE(testsupport::colorNear(bitmap.pixel(13, 5), 0xff0000ff));
}

TEST(DisplayObjectUtilsTest, NeedsARunningAppWithoutARenderer) {
    rt::Quad quad(2, 2);
    EXPECT_THROW(engine::DisplayObjectUtils::copyToBitmap(quad), std::logic_error);
}

}  // namespace
