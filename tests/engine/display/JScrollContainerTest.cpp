/*
 * Checks a scroll container through its view rectangle, which starts at the scroll position and
 * has the container's size in whole pixels. Scroll and size changes move the rectangle at once,
 * while the scroll bar is looked at after a validation.
 */
#include "engine/display/JScrollContainer.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/Quad.h"
#include "support/TouchDriver.h"

using namespace engine;

namespace {

TEST(JScrollContainerTest, TheViewRectangleFollowsScrollAndSize) {
    testsupport::TouchDriver driver(400, 400);
    auto box = driver.stage()->addChild(std::make_shared<JScrollContainer>(200.7, 300));
    box->addChild(std::make_shared<rt::Quad>(600, 1000));
    // The width of 200.7 is cut to 200.
    EXPECT_EQ(box->viewRect(), (rt::Rectangle{0, 0, 200, 300}));
    EXPECT_EQ(box->horizontalScrollPolicy(), rt::ScrollPolicy::OFF);

    box->setVerticalScrollPosition(120);
    EXPECT_EQ(box->viewRect(), (rt::Rectangle{0, 120, 200, 300}));
    EXPECT_TRUE(box->scrolled());
    box->setHeight(250);
    // The new height shows before validate() runs, and the scroll position of 120 is kept.
    EXPECT_EQ(box->viewRect(), (rt::Rectangle{0, 120, 200, 250}));
    box->validate();
    EXPECT_DOUBLE_EQ(box->actualHeight(), 250);

    driver.drag(100, 200, 210, 2);  // sideways content, vertical drag only
    EXPECT_DOUBLE_EQ(box->horizontalScrollPosition(), 0);
}

TEST(JScrollContainerTest, TheThinBarOrNone) {
    auto box = std::make_shared<JScrollContainer>(200, 300);
    box->addChild(std::make_shared<rt::Quad>(200, 1000));
    box->setBarVisible(true);
    box->validate();
    ASSERT_NE(box->verticalScrollBar(), nullptr);
    auto thumb = std::dynamic_pointer_cast<rt::Quad>(box->verticalScrollBar()->thumb());
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->color(), 0xCCCCCCu);
    EXPECT_DOUBLE_EQ(thumb->quadWidth(), 5);
    // Hiding drops the bar itself at once, without another validation.
    box->setBarVisible(false);
    EXPECT_EQ(box->verticalScrollBar(), nullptr);
    box->dispose();
    box->setVerticalScrollPosition(50);  // no listener is left to lay out
    // After disposal a scroll change must not bring the rectangle back.
    EXPECT_EQ(box->viewRect(), rt::Rectangle{});
}

}  // namespace
