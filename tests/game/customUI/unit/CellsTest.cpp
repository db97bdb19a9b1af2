/*
 * Checks the small cells that lists and grids are built from: their skins, their taps and how they
 * layer their parts. The fixture supplies a pack of plain pictures with known sizes, and the
 * expected widths and heights are compared with those sizes. Touch tests put a cell on a driven
 * stage and count its "triggered" events, and in one case also the touches that reach its parent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../WidgetPackFixture.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/numbClip/NumbImage.h"
#include "game/customUI/unit/ChooseUint.h"
#include "game/customUI/unit/EquipUnit.h"
#include "game/customUI/unit/GeneralUnit.h"
#include "game/customUI/unit/HeroUnit.h"
#include "game/customUI/unit/VipUnit.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/input/TouchEvent.h"
#include "support/TouchDriver.h"

namespace {

using engine::JUnit;
using namespace game;

class CellsTest : public widgettest::WidgetPackFixture {
protected:
    // A picture left out of this list does not exist for the cells; the glyph test relies on that
    // for img_num8.
    CellsTest()
        : WidgetPackFixture({{"img_generalsUnit", 100, 100},
                             {"img_generalsChooseUnit", 100, 100},
                             {"img_generalsFragmentsUnit", 100, 100},
                             {"img_heroBg", 100, 120},
                             {"img_choose", 40, 40},
                             {"img_IconBg", 90, 90},
                             {"img_VipMask", 80, 80},
                             {"img_num7", 12, 20, 0x00ff00ff}}) {}
};

TEST_F(CellsTest, EachCellHasItsFixedSkins) {
    auto general = JUnit::create<GeneralUnit>();
    EXPECT_DOUBLE_EQ(general->skin()->width(), 100);
    EXPECT_NE(general->selectSkin(), nullptr);
    EXPECT_NE(general->disabledSkin(), nullptr);
    EXPECT_FALSE(general->stopEventImmediate);

    // The hero's frame takes the background's size, whatever its own.
    auto hero = JUnit::create<HeroUnit>();
    EXPECT_DOUBLE_EQ(hero->selectSkin()->width(), 100);
    EXPECT_DOUBLE_EQ(hero->selectSkin()->height(), 120);
    EXPECT_EQ(hero->disabledSkin(), nullptr);

    auto choice = JUnit::create<ChooseUint>();
    // The width of 90 is that of img_IconBg in the list above.
    EXPECT_DOUBLE_EQ(choice->skin()->width(), 90);
    EXPECT_EQ(choice->selectSkin(), nullptr);

    auto skin = std::make_shared<rt::Quad>(70, 70);
    auto equip = JUnit::create<EquipUnit>(skin);
    // The caller's own object becomes the skin, not a copy, and it lies at the bottom of the child
    // list.
    EXPECT_EQ(equip->skin(), skin);
    EXPECT_EQ(equip->getChildAt(0), skin);
}

TEST_F(CellsTest, AGeneralCellCanKeepItsTouchesFromItsParents) {
    for (bool stop : {false, true}) {
        // A new stage for each pass, so the cell of the first pass cannot take the second tap.
        testsupport::TouchDriver driver;
        auto list = std::make_shared<rt::Sprite>();
        driver.stage()->addChild(list);
        auto cell = JUnit::create<GeneralUnit>();
        cell->stopEventImmediate = stop;
        list->addChild(cell);
        int parentTouches = 0, taps = 0;
        auto onList = list->addEventListener(rt::TouchEvent::TOUCH, [&](rt::Event&) { ++parentTouches; });
        auto onCell = cell->addEventListener("triggered", [&](rt::Event&) { ++taps; });
        driver.tap(50, 50);
        EXPECT_EQ(taps, 1) << stop;
        // Compared with zero and not with a fixed count, because one tap can raise several touch
        // events. Stopping them hides the touch from the list, while the cell itself still
        // triggers once.
        EXPECT_EQ(parentTouches > 0, !stop) << stop;
    }
}

TEST_F(CellsTest, ALockedVipCellShowsItsMaskAndStillTakesTaps) {
    testsupport::TouchDriver driver;
    auto vip = std::make_shared<VipUnit>();
    driver.stage()->addChild(vip);
    EXPECT_FALSE(vip->mask()->visible());
    // The offset equals (90 - 80) / 2 for the widths given to img_IconBg and img_VipMask.
    EXPECT_DOUBLE_EQ(vip->mask()->x(), 5);
    vip->setIsLock(true);
    EXPECT_TRUE(vip->mask()->visible());
    EXPECT_GT(vip->getChildIndex(vip->mask().get()), vip->getChildIndex(vip->cell().get()));
    int taps = 0;
    auto listener = vip->addEventListener("triggered", [&](rt::Event&) { ++taps; });
    // The point lies under the visible mask, so the mask must let the tap through to the cell.
    driver.tap(40, 40);
    EXPECT_EQ(taps, 1);
    vip->setIsLock(false);
    EXPECT_FALSE(vip->mask()->visible());
}

TEST_F(CellsTest, AGlyphDrawsItsPictureAndKnowsItsCharacter) {
    NumbImage seven("7", "img_num7");
    EXPECT_EQ(seven.numb, "7");
    EXPECT_EQ(seven.texture(), engine::SkinAssets::image("img_num7")->texture());
    EXPECT_DOUBLE_EQ(seven.width(), 12);
    // An unknown picture is an error at construction, so a glyph never exists without a texture.
    EXPECT_THROW(NumbImage("8", "img_num8"), std::runtime_error);
}

}  // namespace
