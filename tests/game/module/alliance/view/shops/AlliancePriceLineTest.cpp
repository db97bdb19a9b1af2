// An alliance price line: the currency's picture, however large it is drawn,
// stands at the line's icon size, left of the amount it prices.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/loading/AutoRelease.h"
#include "engine/loading/ItemFolder.h"
#include "engine/loading/Resource.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AlliancePriceLine.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"

namespace {

class AlliancePriceLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Clock::resetForTests();
        engine::AutoRelease::resetForTests();
        // The picture loader works through the shared pools, so the juggler and the resource are
        // in place before the AutoRelease instance is created.
        engine::Pools::juggler = std::make_shared<rt::Juggler>();
        engine::Pools::resource = std::make_shared<engine::Resource>();
        engine::AutoRelease::getInstance();
    }
    void TearDown() override {
        engine::AutoRelease::resetForTests();
        engine::Pools::resetForTests();
    }
    // Runs three rounds of a frame followed by the file queue, because a picture is not there at
    // once but arrives over some frames.
    static void frames() {
        for (int i = 0; i < 3; ++i) {
            engine::Pools::juggler->advanceTime(1.0 / 60);
            enginetest::ItemFolder::pumpFiles();
        }
    }
    enginetest::ItemFolder folder;
};

TEST_F(AlliancePriceLineTest, TheCurrencysPictureStandsAtTheIconSizeLeftOfTheAmount) {
    constexpr double ICON = 30;
    // One picture larger than the icon and one smaller: 60 must shrink to half and 20 must grow by
    // half to stand at 30. The size is part of the file name, so the second case loads its own
    // picture.
    for (int drawn : {60, 20}) {
        SCOPED_TRACE(drawn);
        folder.writePng("alliance/loyal" + std::to_string(drawn) + ".img", drawn, drawn);
        game::AlliancePriceLine line("alliance/loyal" + std::to_string(drawn) + ".img", ICON, 120);
        line.setValue(250);
        frames();
        ASSERT_TRUE(line.icon()->image()) << "the picture arrived";
        // Measured in the line's own space, so the scaling of the picture counts and the result
        // can be compared with the amount's bounds below.
        const rt::Rectangle icon = line.icon()->getBounds(&line);
        EXPECT_NEAR(icon.width, ICON, 0.01);
        EXPECT_NEAR(icon.height, ICON, 0.01);
        ASSERT_EQ(line.numChildren(), 2);
        const rt::Rectangle amount = line.getChildAt(1)->getBounds(&line);
        EXPECT_GE(amount.left(), icon.right()) << "the amount lies under the picture";
    }
}

}  // namespace
