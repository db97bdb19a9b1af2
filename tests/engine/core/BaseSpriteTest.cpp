/*
 * Checks that a BaseSprite gives up its children without disposing them, through removeAll() as
 * well as dispose(), and that it serves as its own view and takes its size from its content.
 */
#include "engine/display/BaseSprite.h"

#include <gtest/gtest.h>

#include "runtime/display/Quad.h"

namespace {

TEST(BaseSpriteTest, RemoveAllKeepsChildrenUsableElsewhere) {
    auto view = std::make_shared<engine::BaseSprite>();
    auto child = std::make_shared<rt::Sprite>();
    auto grandChild = std::make_shared<rt::Sprite>();
    child->addChild(grandChild);
    view->addChild(child);

    view->removeAll();
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_FALSE(child->isDisposed());

    auto other = std::make_shared<rt::Sprite>();
    other->addChild(child);
    EXPECT_EQ(child->parent(), other.get());
    // The grandchild is still attached: removeAll() detaches the direct children and leaves the
    // subtree below them whole.
    EXPECT_EQ(child->numChildren(), 1);
}

TEST(BaseSpriteTest, DisposeReleasesTheViewButNotItsFormerChildren) {
    auto view = std::make_shared<engine::BaseSprite>();
    auto child = std::make_shared<rt::Sprite>();
    view->addChild(child);

    view->dispose();
    EXPECT_TRUE(view->isDisposed());
    EXPECT_FALSE(child->isDisposed());
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(BaseSpriteTest, ViewIsItselfAndReportsItsSize) {
    auto view = std::make_shared<engine::BaseSprite>();
    // The quad is the only content, so the 40 by 30 read below must come from the child.
    view->addChild(std::make_shared<rt::Quad>(40, 30));
    engine::IBaseSprite& asInterface = *view;

    EXPECT_EQ(asInterface.getView().get(), view.get());
    EXPECT_DOUBLE_EQ(asInterface.getWidth(), 40);
    EXPECT_DOUBLE_EQ(asInterface.getHeight(), 30);
}

}  // namespace
