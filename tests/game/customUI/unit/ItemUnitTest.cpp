/*
 * Checks an item cell against the sample interface pack: the sizes of its skins, and the order of
 * events when its icon arrives. Loading needs both a juggler and file delivery, so the fixture
 * installs its own juggler and resource in the shared pools and moves both on by hand, frame by
 * frame. The tests are skipped when the sample pack is absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/loading/AutoRelease.h"
#include "engine/loading/ItemFolder.h"
#include "engine/loading/Resource.h"
#include "game/customUI/unit/ItemUnit.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "support/UiPackSupport.h"

using engine::Pools;

namespace {

class ItemUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pools::swfAssetsManager = testsupport::sampleUiPack();
        // The skip returns from SetUp at once, but TearDown still runs, so it must cope with pools
        // that were only partly filled.
        if (!Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        rt::Clock::resetForTests();
        engine::AutoRelease::resetForTests();
        Pools::juggler = std::make_shared<rt::Juggler>();
        Pools::resource = std::make_shared<engine::Resource>();
        // Asked for again only after the pools hold this test's juggler and resource.
        engine::AutoRelease::getInstance();
        folder.writePng("item/7.img", 60, 30, 0x0000ffff);
    }
    void TearDown() override {
        engine::AutoRelease::resetForTests();
        Pools::resetForTests();
    }
    // Advances time first and then delivers pending files, so what a file brings can be acted on
    // in the next round.
    void frames(int count = 2) {
        for (int i = 0; i < count; ++i) {
            Pools::juggler->advanceTime(1.0 / 60);
            enginetest::ItemFolder::pumpFiles();
        }
    }
    enginetest::ItemFolder folder;
};

TEST_F(ItemUnitTest, SkinsAreTheBackgroundsSize) {
    auto unit = engine::JUnit::create<game::ItemUnit>();
    auto bg = Pools::swfAssetsManager->createImage("img_IconBg");
    EXPECT_EQ(unit->getChildAt(0), unit->skin());
    for (const auto& skin : {unit->selectSkin(), unit->disabledSkin()}) {
        EXPECT_DOUBLE_EQ(skin->width(), bg->width());
        EXPECT_DOUBLE_EQ(skin->height(), bg->height());
    }
    unit->setEnabled(false);
    unit->hideBg();
    for (const auto& skin : {unit->skin(), unit->selectSkin(), unit->disabledSkin()})
        EXPECT_FALSE(skin->visible());
    // hideBg switches visibility only; the disabled skin stays a child of the cell.
    EXPECT_EQ(unit->disabledSkin()->parent(), unit.get()) << "hidden in place";
}

TEST_F(ItemUnitTest, CompleteIsToldBeforeTheIconIsSizedTo82) {
    auto unit = engine::JUnit::create<game::ItemUnit>();
    std::vector<double> widthsAtComplete;
    unit->setCompleteFun([&] { widthsAtComplete.push_back(unit->icon()->width()); });
    auto listener = unit->addEventListener(
        "complete", [&](rt::Event&) { widthsAtComplete.push_back(unit->icon()->width()); });
    unit->setUrl("item/7.img");
    frames();
    // Both the callback and the event see the picture's own width of 60. Only afterwards is the
    // icon forced to 82 x 82, which does not keep the 60 x 30 proportions.
    EXPECT_EQ(widthsAtComplete, (std::vector<double>{60, 60}));
    EXPECT_DOUBLE_EQ(unit->icon()->width(), 82);
    EXPECT_DOUBLE_EQ(unit->icon()->height(), 82);
    double bg = unit->skin()->width();
    // The difference is cut to a whole number and then halved with a shift: a background 95 wide
    // would give 13 >> 1 = 6.
    EXPECT_DOUBLE_EQ(unit->icon()->x(), static_cast<int32_t>(bg - 82) >> 1) << "centred again";
}

}  // namespace
