/*
 * Checks that a shape answers touches by its triangle instead of its bounding box. Drawing and hit
 * testing are separate: the fill sets what is seen, setPoints() sets what can be hit, and a caller
 * needs both with the same corners.
 */
#include <gtest/gtest.h>

#include "game/customUI/others/CustomShape.h"

namespace {

TEST(CustomShapeTest, OnlyTheTriangleIsHit) {
    game::CustomShape shape;
    shape.beginFill(0x000000, 0.5);
    shape.drawTriangle(0, 0, 100, 0, 0, 100);
    shape.endFill();
    EXPECT_EQ(shape.hitTest({10, 10}), nullptr) << "nothing is hit before the points are set";

    shape.setPoints({0, 0}, {100, 0}, {0, 100});
    // The slanted edge is the line x + y = 100. So (50, 50) lies on it and counts as a hit,
    // (50.01, 50) is just past it, and (60, 60) is inside the 100 x 100 box but outside the
    // triangle.
    const std::pair<rt::Point, bool> cases[] = {
        {{10, 10}, true},  {{0, 0}, true},     {{100, 0}, true},     {{0, 100}, true},  // inside and corners
        {{50, 0}, true},   {{50, 50}, true},   {{0, 30}, true},                         // edges
        {{60, 60}, false}, {{99, 99}, false},                                           // bounding box only
        {{-1, 10}, false}, {{10, 101}, false}, {{50.01, 50}, false},
    };
    for (const auto& [point, hit] : cases)
        EXPECT_EQ(shape.hitTest(point) == &shape, hit) << point.x << "," << point.y;

    // Either flag alone is enough to stop hits.
    shape.setVisible(false);
    EXPECT_EQ(shape.hitTest({10, 10}), nullptr);
    shape.setVisible(true);
    shape.setTouchable(false);
    EXPECT_EQ(shape.hitTest({10, 10}), nullptr);
}

}  // namespace
