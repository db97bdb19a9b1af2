/*
 * Checks that the camera moves the scene by shifting its container the opposite way, while the
 * viewport rectangle takes the camera's own position. Both setCameraPosition and panBy are held
 * inside dragRect once it is set, and the clamped value also reaches the viewport. The viewport
 * exists only between a reset and dispose, so the tests reset first.
 */
#include "engine/isolib/IsoCamera.h"

#include <gtest/gtest.h>

#include <optional>

using engine::IsoCamera;

namespace {

TEST(IsoCameraTest, PositionIsTheNegatedContainerAndFollowsTheViewPort) {
    IsoCamera camera(1136, 640);
    EXPECT_FALSE(camera.viewPort().has_value());  // made by the first reset
    camera.reset();
    EXPECT_EQ(*camera.viewPort(), (rt::Rectangle{0, 0, 1136, 640}));
    camera.setCameraPosition(300, -40);
    EXPECT_EQ(camera.container()->x(), -300);
    EXPECT_EQ(camera.container()->y(), 40);
    EXPECT_EQ(camera.x(), 300);
    EXPECT_EQ(*camera.viewPort(), (rt::Rectangle{300, -40, 1136, 640}));
    // A pan adds to the current position: 300 - 50 = 250 and -40 + 10 = -30.
    camera.panBy(-50, 10);
    EXPECT_EQ(camera.x(), 250);
    EXPECT_EQ(camera.y(), -30);
    camera.reset();
    EXPECT_EQ(camera.x(), 0);

    // Disposing the camera drops its container but only detaches the children, which still belong
    // to whoever holds them.
    auto child = camera.container()->addChild(std::make_shared<rt::Sprite>());
    camera.dispose();
    EXPECT_EQ(camera.container(), nullptr);
    EXPECT_FALSE(camera.viewPort().has_value());
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_FALSE(child->isDisposed());
    camera.setCameraPosition(1, 1);  // harmless once disposed
}

TEST(IsoCameraTest, DragRectClampsEveryAssignment) {
    struct Case {
        rt::Rectangle rect;
        double x, y;
        double wantX, wantY;
    };
    const Case cases[] = {
        {{10, 20, 100, 50}, 5, 100, 10, 70},
        {{10, 20, 100, 50}, 200, 30, 110, 30},
        {{10, 20, 100, 50}, 110, 20, 110, 20},  // the edges are inside
        // A negative width sends every value at or above x to x + width.
        {{10, 20, -30, 50}, 10, 20, -20, 20},
        {{10, 20, -30, 50}, 500, 20, -20, 20},
        {{10, 20, -30, 50}, 9, 20, 10, 20},
    };
    for (const Case& c : cases) {
        IsoCamera camera(100, 100);
        camera.reset();
        camera.dragRect = c.rect;
        camera.setCameraPosition(c.x, c.y);
        EXPECT_EQ(camera.x(), c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(camera.y(), c.wantY) << c.x << "," << c.y;
        EXPECT_EQ(camera.viewPort()->x, c.wantX);
    }
    IsoCamera camera(100, 100);
    camera.reset();
    camera.dragRect = rt::Rectangle{0, 0, 10, 10};
    // The pan starts from (0, 0) and asks for (25, -5), which the rectangle cuts to (10, 0).
    camera.panBy(25, -5);
    EXPECT_EQ(camera.x(), 10);
    EXPECT_EQ(camera.y(), 0);
}

}  // namespace
