/*
 * Checks a panel background with an optional inner frame, and the offsets that tell an owner where
 * to place its content. Switching the frame on or off changes the children and the offsets
 * together, so an owner should read the offsets after the switch.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../WidgetPackFixture.h"
#include "game/customUI/others/ExplainBg.h"
#include "runtime/display/Scale9Image.h"

using game::ExplainBg;

namespace {

class ExplainBgTest : public widgettest::WidgetPackFixture {
protected:
    ExplainBgTest() : WidgetPackFixture({{"s9_bgSekuai", 48, 48}, {"s9_FrameRect", 32, 32}}) {}
};

TEST_F(ExplainBgTest, TheInnerFrameMovesWhereContentStarts) {
    auto bg = std::make_shared<ExplainBg>(300, 200);
    EXPECT_DOUBLE_EQ(bg->bg()->width(), 300);
    EXPECT_DOUBLE_EQ(bg->bg()->height(), 200);
    EXPECT_EQ(bg->rect(), nullptr);
    EXPECT_EQ(bg->viewX(), 10u);
    EXPECT_EQ(bg->viewY(), 10u);

    bg->setIsRectBo(true);
    ASSERT_NE(bg->rect(), nullptr);
    // The frame is inset by 10 on each side: 300 - 20 = 280 and 200 - 20 = 180. Content then
    // starts 5 further in, at 15.
    EXPECT_DOUBLE_EQ(bg->rect()->width(), 280);
    EXPECT_DOUBLE_EQ(bg->rect()->height(), 180);
    EXPECT_DOUBLE_EQ(bg->rect()->x(), 10);
    EXPECT_DOUBLE_EQ(bg->rect()->y(), 10);
    EXPECT_EQ(bg->rect()->parent(), bg.get());
    EXPECT_EQ(bg->viewX(), 15u);
    EXPECT_EQ(bg->viewY(), 15u);

    bg->setIsRectBo(false);
    EXPECT_EQ(bg->rect(), nullptr);
    // The background alone is left, so the frame was really removed and not just hidden.
    EXPECT_EQ(bg->numChildren(), 1);
    EXPECT_EQ(bg->viewX(), 10u);
}

TEST_F(ExplainBgTest, DefaultsAndTinySizes) {
    auto standard = std::make_shared<ExplainBg>();
    EXPECT_DOUBLE_EQ(standard->bg()->width(), 221);
    EXPECT_DOUBLE_EQ(standard->bg()->height(), 768);

    // Both sizes are below the 20 taken by the insets. 12 - 20 would wrap to a huge number in
    // unsigned arithmetic, so the result has to be clamped to 0.
    auto tiny = std::make_shared<ExplainBg>(12, 8);
    tiny->setIsRectBo(true);
    EXPECT_DOUBLE_EQ(tiny->rect()->width(), 0) << "no wrap-around below the insets";
    EXPECT_DOUBLE_EQ(tiny->rect()->height(), 0);
    tiny->dispose();
    EXPECT_EQ(tiny->bg(), nullptr);
    tiny->setIsRectBo(false);  // after dispose: nothing
}

}  // namespace
