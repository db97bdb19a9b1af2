/*
 * Plays touches on a tab button and checks its selection, pressed look and events. A press shrinks
 * the content, and a release on the button restores it, selects the button and fires the trigger;
 * "change" fires only when that tap altered the selection. The normal and selected skins take
 * turns in the content, and a button without a selected skin keeps the pressed look as its sign of
 * selection.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/display/JScrollContainer.h"
#include "engine/display/JTabButton.h"
#include "runtime/display/Quad.h"
#include "support/TouchDriver.h"

using namespace engine;

namespace {

// Tab buttons of 100 x 40 at (100, 100) on a stage with injected touches.
class JTabButtonTest : public ::testing::Test {
protected:
    std::shared_ptr<JTabButton> place(bool withSelectedSkin) {
        auto tab = std::make_shared<JTabButton>(normal, withSelectedSkin ? selected : nullptr, "Tab");
        tab->setX(100);
        tab->setY(100);
        driver.stage()->addChild(tab);
        // The listeners are kept in the fixture so that they stay attached after this method
        // returns.
        listeners[0] = tab->addEventListener(JTabButton::CHANGE, [this](rt::Event&) { ++changes; });
        listeners[1] = tab->addEventListener(JTabButton::TRIGGERED, [this](rt::Event&) { ++triggers; });
        return tab;
    }
    // The content shrinks about its centre, so it is shifted by half of what it loses: 1 of the
    // 100 width and 0.4 of the 40 height. The position is compared with a tolerance because 0.98
    // has no exact binary form.
    static void expectPressed(const JTabButton& tab, bool pressed) {
        double scale = pressed ? JTabButton::PRESSED_SCALE : 1.0;
        EXPECT_DOUBLE_EQ(tab.content()->scaleX(), scale);
        EXPECT_DOUBLE_EQ(tab.content()->scaleY(), scale);
        EXPECT_NEAR(tab.content()->x(), pressed ? 1.0 : 0.0, 1e-9) << "(1 - 0.98) / 2 of 100";
        EXPECT_NEAR(tab.content()->y(), pressed ? 0.4 : 0.0, 1e-9);
    }

    testsupport::TouchDriver driver;
    std::shared_ptr<rt::Quad> normal = std::make_shared<rt::Quad>(100, 40, 0xff0000);
    std::shared_ptr<rt::Quad> selected = std::make_shared<rt::Quad>(100, 40, 0x00ff00);
    rt::ScopedListener listeners[2];
    int changes = 0, triggers = 0;
};

TEST_F(JTabButtonTest, ATapSelectsOnceAndTriggersEveryTime) {
    auto tab = place(true);
    EXPECT_DOUBLE_EQ(tab->widthNumber(), 100);
    EXPECT_DOUBLE_EQ(tab->heightNumber(), 40);
    driver.down(150, 120);
    expectPressed(*tab, true);
    driver.up();
    EXPECT_TRUE(tab->isSelected());
    expectPressed(*tab, false);
    EXPECT_EQ(tab->content()->getChildAt(0), selected);
    EXPECT_EQ(normal->parent(), nullptr) << "kept off display";
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(triggers, 1);

    driver.tap(150, 120);
    EXPECT_EQ(changes, 1) << "a selected button fires no change";
    EXPECT_EQ(triggers, 2);

    tab->setIsSelected(false);
    EXPECT_EQ(tab->content()->getChildAt(0), normal);
    EXPECT_EQ(selected->parent(), nullptr);
    EXPECT_EQ(changes, 1) << "only taps fire change";
}

TEST_F(JTabButtonTest, WithoutASelectedSkinItStaysPressedWhileSelected) {
    auto tab = place(false);
    driver.tap(150, 120);
    EXPECT_TRUE(tab->isSelected());
    expectPressed(*tab, true);
    driver.tap(150, 120);
    expectPressed(*tab, true);  // a second tap keeps the selected look
    // Disabling and enabling again must bring back the selected look, not the plain one.
    tab->setEnabled(false);
    tab->setEnabled(true);
    expectPressed(*tab, true);
    tab->setIsSelected(false);
    expectPressed(*tab, false);
}

TEST_F(JTabButtonTest, DraggingAwayOrADisabledButtonSelectsNothing) {
    auto tab = place(true);
    driver.down(150, 120);
    // The button's right edge is at 150 + 50 = 200; the finger must pass it by more than the drag
    // allowance before the press is dropped.
    driver.moveTo(150 + 50 + rt::PackButton::DEFAULT_DRAG_ALLOWANCE + 5, 120);
    expectPressed(*tab, false);
    driver.up();
    EXPECT_FALSE(tab->isSelected());
    EXPECT_EQ(triggers, 0);

    tab->setEnabled(false);
    driver.tap(150, 120);
    EXPECT_FALSE(tab->isSelected());
    EXPECT_EQ(triggers, 0);
}

// A tab bar that scrolls carries the tab along under the finger: a drag
// that began on a tab ends on it, and must scroll without selecting it.
TEST_F(JTabButtonTest, ADragThatScrollsItsBarSelectsNothing) {
    auto tab = place(true);
    auto bar = std::make_shared<JScrollContainer>(300, 100);
    bar->setY(50);
    bar->addChild(std::make_shared<rt::Quad>(300, 400, 0x202020));
    tab->setY(20);
    bar->addChild(tab);  // on the stage from (100, 70) to (200, 110)
    driver.stage()->addChild(bar);
    // The touch begins inside the tab, which spans 70 to 110 here. Moving up by 20 scrolls the
    // bar, and the tab moves with the finger, so distance from the tab alone could not cancel the
    // press.
    driver.down(150, 100);
    driver.moveTo(150, 80, 4);
    EXPECT_GT(bar->verticalScrollPosition(), 0) << "the drag scrolled";
    expectPressed(*tab, false);
    driver.up();
    EXPECT_FALSE(tab->isSelected());
    EXPECT_EQ(triggers, 0);
    // Lets the scrolling come to rest, then returns to the top so that the tab lies under (150,
    // 100) again for the closing tap.
    driver.frames(120);
    bar->scrollToPosition(NAN, 0);
    driver.tap(150, 100);
    EXPECT_TRUE(tab->isSelected()) << "a tap still selects";
}

}  // namespace
