/*
 * Drives JUnit cells and JIcon picture cells with injected touches and checks what they log, which
 * skins they show and where the picture lands. The fixture's place() builds a cell over three
 * shared quads and has its callback and its TRIGGERED event write to one events list, so their
 * order can be compared. The icon fixture adds a clock, a juggler, a resource pool and a folder
 * with one picture, and its frames() moves loading forward.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JIcon.h"
#include "engine/display/JUnit.h"
#include "engine/loading/AutoRelease.h"
#include "engine/loading/ItemFolder.h"
#include "engine/loading/Resource.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/display/Quad.h"
#include "support/TouchDriver.h"

using namespace engine;

namespace {

std::shared_ptr<rt::Quad> quad(double w, double h, uint32_t color = 0xff0000) {
    return std::make_shared<rt::Quad>(w, h, color);
}

// A 100 x 100 cell at (100, 100) on a stage with injected touches.
class JUnitTest : public ::testing::Test {
protected:
    template <typename T = JUnit>
    std::shared_ptr<T> place() {
        auto unit = JUnit::create<T>(skin, select, disabled);
        unit->setX(100);
        unit->setY(100);
        driver.stage()->addChild(unit);
        unit->setTouchCallBackFun([this] { events.push_back("callback"); });
        listener =
            unit->addEventListener(JUnit::TRIGGERED, [this](rt::Event&) { events.push_back("triggered"); });
        return unit;
    }
    testsupport::TouchDriver driver;
    std::shared_ptr<rt::Quad> skin = quad(100, 100), select = quad(100, 100, 0xffff00),
                              disabled = quad(100, 100, 0x808080);
    std::vector<std::string> events;
    rt::ScopedListener listener;
};

// The press is at x = 195 in a cell that ends at 200, so moving by 10 ends at 205, outside the
// cell, and still counts: the distance decides, not the cell's edge. Each axis is measured alone,
// as (-10, 10) is a tap though it is about 14 away.
TEST_F(JUnitTest, ATapEndsWithinTenPixelsOnEachAxis) {
    struct Case {
        double dx, dy;
        bool tap;
    };
    for (const Case& c : {Case{10, 0, true}, Case{11, 0, false}, Case{0, -10, true}, Case{0, 11, false},
                          Case{-10, 10, true}, Case{-10.5, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        auto unit = place();
        events.clear();
        driver.down(195, 150);
        driver.moveTo(195 + c.dx, 150 + c.dy, 2);  // may end outside the cell
        driver.up();
        const std::vector<std::string> tapped = {"callback", "triggered"};
        EXPECT_EQ(events, c.tap ? tapped : std::vector<std::string>());
        // The next round places a new cell on the same spot with the same skins, so this one has
        // to be off the stage first.
        unit->removeFromParent(true);
    }
}

TEST_F(JUnitTest, SelectSkinShowsWhileDownAndDisabledCellsIgnoreTouches) {
    auto unit = place();
    EXPECT_EQ(unit->getChildAt(0), skin);
    driver.down(150, 150);
    EXPECT_EQ(unit->getChildAt(-1), select);
    driver.up();
    EXPECT_EQ(select->parent(), nullptr);

    unit->setEnabled(false);
    EXPECT_EQ(unit->getChildAt(-1), disabled) << "the disabled skin on top";
    // The press and release above was itself a tap and logged two entries, which would hide
    // whether the disabled cell stays silent.
    events.clear();
    driver.tap(150, 150);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(select->parent(), nullptr);
    unit->setEnabled(true);
    EXPECT_EQ(disabled->parent(), nullptr);

    unit->setTouchable(false);
    driver.tap(150, 150);
    EXPECT_TRUE(events.empty());
}

TEST_F(JUnitTest, ChangeSkinKeepsSkinsAndShowsThemByState) {
    auto unit = place();
    auto other = quad(100, 100, 0x0000ff);
    unit->setEnabled(false);
    unit->changeSkin("selectSkin", other);
    EXPECT_EQ(other->parent(), nullptr) << "not shown on a disabled cell";
    unit->setEnabled(true);
    driver.down(150, 150);
    EXPECT_EQ(other->parent(), unit.get()) << "shown at the next press";
    driver.up();

    unit->changeSkin("skin", nullptr);
    EXPECT_EQ(skin->parent(), nullptr);
    EXPECT_EQ(unit->skin(), skin) << "hidden, still the cell's skin";
    auto fresh = quad(100, 100);
    unit->changeSkin("skin", fresh);
    EXPECT_EQ(unit->getChildAt(0), fresh);
    EXPECT_FALSE(skin->isDisposed()) << "kept, never released by the cell";

    unit->changeSkin("mask", quad(1, 1));
    // Disposing the cell takes its skin off but does not dispose it; releasing a skin stays with
    // whoever made it.
    unit->dispose();
    EXPECT_EQ(fresh->parent(), nullptr);
    EXPECT_FALSE(fresh->isDisposed());
}

class JIconTest : public JUnitTest {
protected:
    void SetUp() override {
        rt::Clock::resetForTests();
        AutoRelease::resetForTests();
        Pools::juggler = std::make_shared<rt::Juggler>();
        Pools::resource = std::make_shared<Resource>();
        AutoRelease::getInstance();
        folder.writePng("item/1.img", 40, 20, 0x0000ffff);
    }
    void TearDown() override {
        AutoRelease::resetForTests();
        Pools::resetForTests();
    }
    // Each round advances the juggler before it pumps files, so what a pumped file leaves for the
    // juggler waits for the following round; the default of two includes one such round.
    void frames(int count = 2) {
        for (int i = 0; i < count; ++i) {
            Pools::juggler->advanceTime(1.0 / 60);
            enginetest::ItemFolder::pumpFiles();
        }
    }
    enginetest::ItemFolder folder;
};

TEST_F(JIconTest, ALoadedPictureIsCentredOnTheSkinBeforeCompleteIsTold) {
    auto icon = place<JIcon>();
    std::vector<double> xsAtComplete;
    // Reads the position inside the callback: a layout made only afterwards would not yet show 30
    // here, and a second call would add a second entry.
    icon->setCompleteFun([&] { xsAtComplete.push_back(icon->icon()->x()); });
    int completeEvents = 0;
    auto onComplete = icon->addEventListener(JIcon::COMPLETE, [&](rt::Event&) { ++completeEvents; });
    EXPECT_EQ(icon->url(), "");
    icon->setUrl("item/1.img");
    frames();
    EXPECT_EQ(icon->url(), "item/1.img");
    EXPECT_EQ(xsAtComplete, std::vector<double>{30}) << "(100 - 40) >> 1, laid out first";
    EXPECT_EQ(completeEvents, 1);
    EXPECT_DOUBLE_EQ(icon->icon()->y(), 40);

    // The picture is 40 wide, so filling the skin takes a scale of 2.5; applied again to the
    // scaled width it would give 250.
    icon->setIconScale();
    EXPECT_DOUBLE_EQ(icon->icon()->width(), 100);
    icon->setIconScale();
    EXPECT_DOUBLE_EQ(icon->icon()->width(), 100) << "as wide as the skin, however often";
    // Centred anew for the set size: (100 - 50) / 2 = 25 and (100 - 10) / 2 = 45. moveIcon() then
    // adds its offsets to that place.
    icon->setIconSize(50, 10);
    EXPECT_DOUBLE_EQ(icon->icon()->x(), 25);
    EXPECT_DOUBLE_EQ(icon->icon()->y(), 45);
    icon->moveIcon(3, -2);
    EXPECT_DOUBLE_EQ(icon->icon()->x(), 28);
    EXPECT_DOUBLE_EQ(icon->icon()->y(), 43);

    icon->clear();
    EXPECT_EQ(icon->url(), "");
}

TEST_F(JIconTest, LayoutPutsAHiddenSkinBackBelowTheImage) {
    auto icon = place<JIcon>();
    icon->changeSkin("skin", nullptr);
    icon->setEnabled(false);
    icon->dolayout();
    EXPECT_EQ(skin->parent(), icon.get());
    EXPECT_LT(icon->getChildIndex(skin.get()), icon->getChildIndex(icon->icon().get()));
    EXPECT_EQ(icon->getChildAt(-1), disabled);
    // Held here since icon() is null after dispose; unlike the skins, the image is disposed with
    // its cell.
    auto image = icon->icon();
    icon->dispose();
    EXPECT_TRUE(image->isDisposed());
    EXPECT_EQ(icon->icon(), nullptr);
    EXPECT_EQ(icon->url(), "");
}

}  // namespace
