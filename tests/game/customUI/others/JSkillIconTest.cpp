/*
 * Drives a skill cell on a test stage and checks its presses, title, lock, maximum level mark,
 * gauge and loaded icon. The base fixture builds a pack from piece sizes and puts one cell on the
 * stage, and the expected places follow from those sizes. A derived fixture adds a juggler, a
 * loader and real picture files, because an icon arrives only after some frames have passed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../WidgetPackFixture.h"
#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/LabelGauge.h"
#include "engine/loading/AutoRelease.h"
#include "engine/loading/ItemFolder.h"
#include "engine/loading/Resource.h"
#include "game/customUI/others/JSkillIcon.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "support/TouchDriver.h"

namespace {

using engine::JUnit;
using engine::Pools;
using game::JSkillIcon;

// A tree cell that counts its clicks.
class CountingCell : public JSkillIcon {
public:
    int clicks = 0;

protected:
    void onClickHandler() override { ++clicks; }
};

class JSkillIconTest : public widgettest::WidgetPackFixture {
protected:
    JSkillIconTest()
        : WidgetPackFixture({{"img_kejitubiaobg_", 180, 200},
                             {"img_kejitubiaobg", 180, 200},
                             {"img_lianmengbangzhujingyantiao", 130, 20},
                             {"img_lianmengbangzhujingyantiao_", 136, 24},
                             {"img_lock", 40, 50},
                             {"img_jinengmanbgmanji", 180, 200}}) {}
    void SetUp() override {
        WidgetPackFixture::SetUp();
        cell = JUnit::create<CountingCell>();
        // The cell is not moved from the stage's origin, so touch points such as (90, 90) are also
        // points in the 180 wide cell.
        driver.stage()->addChild(cell);
    }

    testsupport::TouchDriver driver;
    std::shared_ptr<CountingCell> cell;
};

TEST_F(JSkillIconTest, APressThatWandersFivePixelsIsCancelled) {
    struct Case {
        double dx, dy;
        bool back;
        int clicks;
    };
    // Each axis is measured alone: (4, 4) is about 5.7 pixels away in a straight line and still
    // clicks, while 5 on one axis cancels. The last case goes back to the start before the release
    // and stays cancelled, so a cancelled press is not taken up again.
    const Case cases[] = {{4, 4, false, 1}, {5, 0, false, 0}, {0, 5, false, 0}, {5, 5, true, 0}};
    for (const auto& c : cases) {
        // One cell serves all the cases, so the count of the case before must be cleared.
        cell->clicks = 0;
        driver.down(90, 90);
        driver.moveTo(90 + c.dx, 90 + c.dy, 1);
        if (c.back) driver.moveTo(90, 90, 1);
        driver.up();
        EXPECT_EQ(cell->clicks, c.clicks) << c.dx << "," << c.dy;
        EXPECT_FALSE(cell->pressed());
    }
}

TEST_F(JSkillIconTest, TheTitleSizeFollowsItsUtf8Length) {
    EXPECT_DOUBLE_EQ(cell->titleLabel()->fontSize(), 16);
    // Bytes decide, not characters: 21 keep size 16, 22 and 24 give 14, and 27 give 12. Each of
    // these Chinese characters takes 3 bytes in UTF-8, so nine of them reach 27 and shrink like 27
    // Latin letters.
    const std::pair<std::string, double> cases[] = {
        {std::string(27, 'a'), 12}, {std::string(22, 'a'), 14},
        {std::string(21, 'a'), 16}, {"一二三四五六七八", 14},  // 24 bytes in 8 characters
        {"一二三四五六七八九", 12},
    };
    for (const auto& [title, size] : cases) {
        cell->setTitle(title);
        EXPECT_DOUBLE_EQ(cell->titleLabel()->fontSize(), size) << title;
        EXPECT_EQ(cell->title(), title);
    }
    cell->setTitle("");
    // The last case left size 12, and an empty title keeps it instead of going back to the first
    // size of 16.
    EXPECT_DOUBLE_EQ(cell->titleLabel()->fontSize(), 12);
}

TEST_F(JSkillIconTest, TheTitleIsLightForTheDarkCell) {
    // The gallery's contrast check reads it against the sample's dark cell.
    EXPECT_EQ(cell->titleLabel()->color(), JSkillIcon::TITLE_COLOR);
    // The shifts take out red, green and blue in turn, and each has to be above 0xB0, which is 176
    // of 255.
    for (int shift : {16, 8, 0}) EXPECT_GT((JSkillIcon::TITLE_COLOR >> shift) & 0xFF, 0xB0u);
}

TEST_F(JSkillIconTest, LockingShowsTheDisabledLookAndTheLock) {
    EXPECT_EQ(cell->lock()->parent(), nullptr);
    cell->setGuy(true);
    EXPECT_EQ(cell->disabledSkin()->parent(), cell.get());
    // The lock has to be the last child, since later children are drawn over earlier ones.
    EXPECT_EQ(cell->getChildAt(cell->numChildren() - 1), cell->lock());
    // A locked cell that is still enabled takes taps.
    driver.tap(90, 90);
    EXPECT_EQ(cell->clicks, 1);
    cell->setGuy(false);
    EXPECT_EQ(cell->disabledSkin()->parent(), nullptr);
    EXPECT_EQ(cell->lock()->parent(), nullptr);

    // Disabling the cell also locks it, and enabling it unlocks it. Unlike setGuy, which changes
    // only the look, this stops the taps: the count stays at 1.
    cell->setEnabled(false);
    EXPECT_TRUE(cell->guy());
    driver.tap(90, 90);
    EXPECT_EQ(cell->clicks, 1);
    cell->setEnabled(true);
    EXPECT_FALSE(cell->guy());
}

TEST_F(JSkillIconTest, TheMaxLevelMarkComesOnceAboveTheBackground) {
    // Removing the mark before one was added must do no harm.
    cell->removeMaxLev();
    cell->getMaxLevel();
    auto mark = cell->maxLevelMark();
    cell->getMaxLevel();
    // A second call keeps the mark that is there and does not stack another one on it.
    EXPECT_EQ(cell->maxLevelMark(), mark);
    EXPECT_EQ(cell->getChildIndex(mark.get()), cell->getChildIndex(cell->skin().get()) + 1);
    cell->removeMaxLev();
    EXPECT_EQ(mark->parent(), nullptr);
    EXPECT_EQ(cell->maxLevelMark(), nullptr);
}

TEST_F(JSkillIconTest, TheGaugeStartsAtFourOfFive) {
    auto gauge = cell->labelGauge();
    EXPECT_DOUBLE_EQ(gauge->x(), 22);
    EXPECT_DOUBLE_EQ(gauge->y(), 157 + 20.5 + 5);
    EXPECT_EQ(gauge->label()->text(), "4/5");
    EXPECT_DOUBLE_EQ(gauge->gauge()->gauge()->ratio(), 0.8);
    EXPECT_DOUBLE_EQ(cell->getWidth(), 180);
    // The sum is about 209.8, so the gauge reaches below the 200 high background and sets the
    // height of the cell.
    EXPECT_DOUBLE_EQ(cell->getHeight(), 157 + 20.5 + 5 + 41 * 2 / 3.0);  // down to the gauge
}

// The bar takes the gauge's size; the level over it is not stretched with the bar (24 high drawn 27.3), and
// reads at the title's size.
TEST_F(JSkillIconTest, TheLevelLabelCoversTheBarAtItsOwnScale) {
    auto gauge = cell->labelGauge();
    const rt::Rectangle bar = gauge->gauge()->getBounds(cell.get());
    EXPECT_DOUBLE_EQ(bar.width, 136);
    EXPECT_DOUBLE_EQ(bar.height, 41 * 2 / 3.0);
    EXPECT_DOUBLE_EQ(gauge->scaleX(), 1);
    EXPECT_DOUBLE_EQ(gauge->scaleY(), 1);
    const rt::Rectangle label = gauge->label()->getBounds(cell.get());
    EXPECT_DOUBLE_EQ(label.x, bar.x);
    EXPECT_DOUBLE_EQ(label.y, bar.y);
    EXPECT_DOUBLE_EQ(label.width, bar.width);
    EXPECT_DOUBLE_EQ(label.height, bar.height);
    EXPECT_DOUBLE_EQ(gauge->label()->fontSize(), 16) << "the title's first size";
}

class JSkillIconLoadTest : public JSkillIconTest {
protected:
    void SetUp() override {
        JSkillIconTest::SetUp();
        // The clock and the release state of earlier tests go first. The new juggler and loader
        // are then in place before the AutoRelease instance is asked for and before a test sets a
        // URL.
        rt::Clock::resetForTests();
        engine::AutoRelease::resetForTests();
        Pools::juggler = std::make_shared<rt::Juggler>();
        Pools::resource = std::make_shared<engine::Resource>();
        engine::AutoRelease::getInstance();
        folder.writePng("skill/full.img", 138, 138);
        folder.writePng("skill/small.img", 60, 40);
    }
    void TearDown() override {
        cell->removeFromParent(true);  // gives its picture back while the loader is there
        engine::AutoRelease::resetForTests();
        JSkillIconTest::TearDown();
    }
    void load(const std::string& url) {
        cell->setUrl(url);
        // Setting the URL does not finish the load. Each round moves the juggler on by one frame
        // of a sixtieth of a second and then lets waiting file work complete.
        for (int i = 0; i < 3; ++i) {
            Pools::juggler->advanceTime(1.0 / 60);
            enginetest::ItemFolder::pumpFiles();
        }
    }
    enginetest::ItemFolder folder;
};

TEST_F(JSkillIconLoadTest, AnIconStandsOnTheSquaresBottomAndAFullOneHidesIt) {
    load("skill/small.img");
    // The square is 138 wide and starts at 22, so a 60 wide icon is centred at 22 + 39 = 61. Its
    // height of 40 is taken from the square's bottom, which gives 17 + 138 - 40 = 115.
    EXPECT_DOUBLE_EQ(cell->icon()->x(), 22 + (138 - 60) / 2.0);
    EXPECT_DOUBLE_EQ(cell->icon()->y(), 17 + 138 - 40);
    EXPECT_EQ(cell->iconSquare()->parent(), cell.get());
    load("skill/full.img");
    // A picture of 138 x 138 covers the whole square, so the square is taken out of the cell.
    EXPECT_EQ(cell->iconSquare()->parent(), nullptr);
    load("skill/small.img");
    EXPECT_EQ(cell->iconSquare()->parent(), nullptr);  // it does not come back
}

}  // namespace
