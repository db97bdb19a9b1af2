/*
 * Exercises the one shared WaitHint spinner against a private juggler that the tests move forward
 * by hand. Each test shows the spinner in a view, advances time, and reads its parent and the
 * icon's rotation. The spinner outlives a single test, so tear-down resets it; otherwise turning
 * time already used up would carry over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../WidgetPackFixture.h"
#include "engine/configs/StageConstants.h"
#include "game/customUI/others/WaitHint.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace {

using game::WaitHint;

class WaitHintTest : public widgettest::WidgetPackFixture {
protected:
    WaitHintTest() : WidgetPackFixture({{"img_coolDown", 40, 40}}) {}
    void SetUp() override {
        WidgetPackFixture::SetUp();
        engine::StageConstants::juggler = juggler;
    }
    void TearDown() override {
        WaitHint::resetForTests();
        engine::StageConstants::resetForTests();
        WidgetPackFixture::TearDown();
    }
    // Advances in steps of 0.1 s and drops any remainder: 10.25 gives 102 steps, which is 10.2 s.
    void seconds(double total) {
        for (int i = 0; i < static_cast<int>(total * 10); ++i) juggler->advanceTime(0.1);
    }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
};

TEST_F(WaitHintTest, OneSpinnerMovesToTheViewThatShowsIt) {
    auto first = std::make_shared<rt::Sprite>(), second = std::make_shared<rt::Sprite>();
    auto spinner = WaitHint::instance();
    EXPECT_EQ(WaitHint::instance(), spinner);
    spinner->showHere(first, 100, 80);
    EXPECT_EQ(spinner->parent(), first.get());
    rt::Rectangle bounds = spinner->getBounds(first.get());
    EXPECT_DOUBLE_EQ(bounds.x + bounds.width / 2, 100);
    EXPECT_DOUBLE_EQ(bounds.y + bounds.height / 2, 80);
    // With a child of its own in the first view, the later count of 1 shows that the move took
    // away the spinner and nothing else.
    first->addChild(std::make_shared<rt::Sprite>());
    spinner->showHere(second, 10, 10);
    EXPECT_EQ(spinner->parent(), second.get());
    EXPECT_EQ(first->numChildren(), 1);
    spinner->hide();
    EXPECT_EQ(spinner->parent(), nullptr);
    EXPECT_FALSE(juggler->contains(spinner->turning()));
}

TEST_F(WaitHintTest, ItTurnsForTwentySecondsInAllAndThenStandsStill) {
    auto view = std::make_shared<rt::Sprite>();
    auto spinner = WaitHint::instance();
    auto icon = spinner->icon();
    spinner->showHere(view, 0, 0);
    seconds(10.25);
    double paused = icon->rotation();
    EXPECT_NE(paused, 0);
    spinner->hide();
    seconds(3);
    EXPECT_DOUBLE_EQ(icon->rotation(), paused);
    spinner->showHere(view, 0, 0);  // resumes where it stopped
    // The turning time now stands at 10.2 + 9.5 = 19.7 s, just short of the limit; the next five
    // steps carry it past 20.
    seconds(9.5);
    EXPECT_NE(icon->rotation(), paused);
    seconds(0.5);  // 20 s of turning in all
    double last = icon->rotation();
    seconds(5);
    EXPECT_DOUBLE_EQ(icon->rotation(), last);
    spinner->hide();
    spinner->showHere(view, 0, 0);
    seconds(2);
    EXPECT_DOUBLE_EQ(icon->rotation(), last);
}

}  // namespace
