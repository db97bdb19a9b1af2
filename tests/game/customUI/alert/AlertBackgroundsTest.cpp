// The dialog backgrounds, built from the sample UI pack, whose pieces have
// the heights of the worked examples: dialog top 60, middle 40, bottom 50;
// picture top 100, centre 50, end 80.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Pools.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/alert/NewBg.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "support/UiPackSupport.h"

using engine::Pools;
using game::JAlertBg;
using game::NewBg;

namespace {

class AlertBackgroundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pools::swfAssetsManager = testsupport::sampleUiPack();
        // GTEST_SKIP leaves SetUp at once and the test body does not run, but TearDown still does,
        // so the pools are reset either way.
        if (!Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
    }
    void TearDown() override { Pools::resetForTests(); }
    static double heightOf(const char* s9) { return Pools::swfAssetsManager->createS9Image(s9)->height(); }
    static double imageHeight(const char* name) {
        return Pools::swfAssetsManager->createImage(name)->height();
    }
};

TEST_F(AlertBackgroundsTest, TheStripCoversTheGapAndItsLastPieceMovesUp) {
    // These three heights are fatal checks because every figure below is worked out from them;
    // with other art the later numbers would mean nothing.
    ASSERT_EQ(heightOf(JAlertBg::TOP), 60);
    ASSERT_EQ(heightOf(JAlertBg::MID), 40);
    ASSERT_EQ(heightOf(JAlertBg::BOTTOM), 50);
    auto bg = engine::ViewBaseSkin::create<JAlertBg>(300, 177);
    bg->setHeight(150);
    // The bottom piece ends at the set height: 150 - 50 = 100. The strip starts one pixel inside
    // the top piece, at 60 - 1 = 59, and each middle piece counts as 40 - 1 = 39, so neighbours
    // overlap by a pixel. The gap to fill is 100 - 59 = 41, which takes two pieces.
    EXPECT_DOUBLE_EQ(bg->bot()->y(), 100);
    EXPECT_DOUBLE_EQ(bg->posY(), 59);
    EXPECT_DOUBLE_EQ(bg->midHeight(), 39);
    EXPECT_DOUBLE_EQ(bg->midTotleHeight(), 41);
    ASSERT_EQ(bg->mids().size(), 2u);
    EXPECT_DOUBLE_EQ(bg->mids()[0]->y(), 59);
    // Plain stacking would put the second piece at 59 + 39 = 98. At 86 it overlaps the first,
    // which ends at 99, by 13 and still reaches below 100, where the bottom piece covers it.
    EXPECT_DOUBLE_EQ(bg->mids()[1]->y(), 86) << "moved up from 98";
    EXPECT_EQ(bg->getChildAt(-1), bg->bot()) << "the bottom over the strip";
    EXPECT_DOUBLE_EQ(bg->height(), 150);
    EXPECT_EQ(bg->viewRectHeight(), 98u);

    auto old = bg->mids();
    bg->setHeight(150);
    EXPECT_EQ(bg->mids(), old) << "the same height changes nothing";
    bg->setHeight(400);
    EXPECT_TRUE(old[0]->isDisposed()) << "the old pieces are released";
    EXPECT_EQ(bg->mids().size(), 8u) << "ceil((350 - 59) / 39)";
    EXPECT_EQ(bg->numChildren(), 2 + 8);
    EXPECT_DOUBLE_EQ(bg->height(), 400);
}

TEST_F(AlertBackgroundsTest, AShortBackgroundHasNoStrip) {
    auto bg = engine::ViewBaseSkin::create<JAlertBg>(100, 60);
    EXPECT_DOUBLE_EQ(bg->bot()->y(), 10);
    // The bottom starts at 60 - 50 = 10, well above 59. The gap is held at 0 instead of going
    // negative, so no middle piece is made.
    EXPECT_DOUBLE_EQ(bg->midTotleHeight(), 0) << "the bottom lies above the strip's start";
    EXPECT_TRUE(bg->mids().empty());
}

TEST_F(AlertBackgroundsTest, WidthReachesEveryPieceAndTheContentRectangle) {
    auto bg = engine::ViewBaseSkin::create<JAlertBg>();
    EXPECT_EQ(bg->viewRectX(), 23u);
    EXPECT_EQ(bg->viewRectY(), 26u);
    // The content rectangle keeps a margin of 23 at the left and right and 26 above and below,
    // taken from a default size of 211 x 177.
    EXPECT_EQ(bg->viewRectWidth(), 211u - 46);
    EXPECT_EQ(bg->viewRectHeight(), 177u - 52);
    bg->setWidth(500);
    EXPECT_EQ(bg->viewRectWidth(), 454u);
    EXPECT_DOUBLE_EQ(bg->top()->width(), 500);
    EXPECT_DOUBLE_EQ(bg->bot()->width(), 500);
    for (const auto& mid : bg->mids()) EXPECT_DOUBLE_EQ(mid->width(), 500);
    EXPECT_DOUBLE_EQ(bg->width(), 500);
    // The argument is the visibility wanted, so false is what hides the top piece.
    bg->hideTop(false);
    EXPECT_FALSE(bg->top()->visible());
}

TEST_F(AlertBackgroundsTest, PictureBackgroundRepeatsItsCentre) {
    ASSERT_EQ(imageHeight(NewBg::TOP), 100);
    ASSERT_EQ(imageHeight(NewBg::CENTRE), 50);
    ASSERT_EQ(imageHeight(NewBg::END), 80);
    NewBg bg;
    // The least height is one of each picture: 100 + 50 + 80. Each joint overlaps by 0.4 so that
    // no gap shows.
    EXPECT_DOUBLE_EQ(bg.minH(), 230);
    EXPECT_DOUBLE_EQ(bg.strip()->y(), 99.6);
    EXPECT_DOUBLE_EQ(bg.endImage()->y(), 99.6 + 50 - 0.4);
    for (double h : {100.0, 230.0}) {
        bg.setHeight(h);
        EXPECT_EQ(bg.strip()->numChildren(), 1) << h << " changes nothing";
    }
    bg.setHeight(400);
    // The 170 missing above 230 need four more centres at steps of 49.6. The end picture then
    // starts at 99.6 + 5 * 49.6 = 347.6, and with its 80 the whole is 427.6, more than the 400
    // asked for.
    EXPECT_EQ(bg.strip()->numChildren(), 5) << "four copies besides the first";
    EXPECT_NEAR(bg.strip()->getChildAt(1)->y(), 49.6, 1e-9);
    EXPECT_NEAR(bg.strip()->getChildAt(4)->y(), 198.4, 1e-9);
    EXPECT_NEAR(bg.endImage()->y(), 347.6, 1e-9);
    EXPECT_NEAR(bg.height(), 427.6, 1e-9) << "the extent of its images";
    bg.setHeight(400);
    EXPECT_EQ(bg.strip()->numChildren(), 5) << "laid anew, not added to";

    bg.setWidth(321);
    for (const auto& part : {bg.topImage(), bg.endImage()}) EXPECT_DOUBLE_EQ(part->width(), 321);
    EXPECT_DOUBLE_EQ(bg.strip()->getChildAt(3)->width(), 321);
    EXPECT_DOUBLE_EQ(bg.width(), 321);
}

}  // namespace
