/*
 * Checks the heading strips and the text boxes built from stretched pieces: the yellow strip, the
 * heading on a picture, the red strip, the value box and the bar with two texts. The fixture sets
 * the size of each piece, and the expected numbers are derived from those sizes. Many checks reach
 * the parts by child index, so the order in which a widget adds its children is tested along with
 * the layout.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../WidgetPackFixture.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleBiaoTi.h"
#include "game/customUI/others/TitleText.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/customUI/others/TwoHeadText.h"
#include "game/customUI/others/bgRed.h"
#include "runtime/display/Scale9Image.h"

namespace {

using namespace game;

class TitleStripsTest : public widgettest::WidgetPackFixture {
protected:
    TitleStripsTest()
        : WidgetPackFixture({{"s9_line", 32, 4},
                             {"s9_titleYellowLeft", 48, 30},
                             {"s9_titleYellowRight", 48, 30},
                             {"img_LianMengBiaoTou", 64, 60},
                             {"img_custom", 64, 50},
                             {"s9_titleBg", 40, 30},
                             {"s9_titleRedLeft", 40, 36},
                             {"s9_titleRedRight", 40, 36},
                             {"s9_bgNongchangshuju", 40, 40},
                             {"s9_other", 20, 20},
                             {"s9_Sekuai2", 40, 30}}) {}

    // The cast is to a reference, so a child of another type throws std::bad_cast and fails the
    // test instead of being read wrongly.
    static rt::Scale9Image& s9(const rt::DisplayObjectContainer& parent, int index) {
        return dynamic_cast<rt::Scale9Image&>(*parent.getChildAt(index));
    }
};

TEST_F(TitleStripsTest, TheYellowStripStandsBetweenItsLines) {
    struct Case {
        double h;
        double height, halfHeight;
    };
    // Without a height the strip takes the 30 of its halves and adds 4 for a line, which makes 34.
    // With 45 given, the halves get 45 - 4 = 41.
    const Case cases[] = {{0, 34, 30}, {45, 45, 41}};
    for (const auto& c : cases) {
        TitleYellow strip(300, c.h);
        EXPECT_DOUBLE_EQ(strip.stripHeight(), c.height) << c.h;
        auto& top = s9(strip, 0);
        auto& left = s9(strip, 1);
        auto& right = s9(strip, 2);
        auto& bottom = s9(strip, 3);
        EXPECT_DOUBLE_EQ(top.imageWidth(), 300);
        EXPECT_DOUBLE_EQ(left.imageWidth(), 150);
        EXPECT_DOUBLE_EQ(left.imageHeight(), c.halfHeight) << c.h;
        // The halves overlap by 0.4 unless the caller gives another amount.
        EXPECT_DOUBLE_EQ(right.x(), 150 - 0.4);
        EXPECT_DOUBLE_EQ(right.y(), 0);
        EXPECT_DOUBLE_EQ(bottom.y(), c.height - 4) << c.h;
        EXPECT_EQ(strip.text(), nullptr);
    }
}

TEST_F(TitleStripsTest, TheYellowStripDropsItsLinesAndTakesThemBack) {
    TitleYellow strip(300, 45, -0.1, "Heading");
    ASSERT_NE(strip.text(), nullptr);
    EXPECT_DOUBLE_EQ(strip.text()->height(), 41);
    // The amount is subtracted here, so -0.1 opens a gap: 150 + 0.1. In the red strip below, the
    // amount is added.
    EXPECT_DOUBLE_EQ(s9(strip, 2).x(), 150.1);
    strip.setLineBo(false);
    EXPECT_FALSE(s9(strip, 0).visible());
    EXPECT_FALSE(s9(strip, 3).visible());
    // With the lines hidden the halves fill the whole 45, but the text keeps its 41.
    EXPECT_DOUBLE_EQ(s9(strip, 1).imageHeight(), 45);
    EXPECT_DOUBLE_EQ(strip.text()->height(), 41);
    strip.setLineBo(true);
    EXPECT_TRUE(s9(strip, 0).visible());
    EXPECT_DOUBLE_EQ(s9(strip, 1).imageHeight(), 41);
    EXPECT_DOUBLE_EQ(s9(strip, 3).y(), 41);
    strip.setSize(200, 30);
    // The new size keeps the same gap, 200 / 2 + 0.1, and the bottom line moves to 30 - 4 = 26.
    EXPECT_DOUBLE_EQ(s9(strip, 2).x(), 100.1);
    EXPECT_DOUBLE_EQ(s9(strip, 3).y(), 26);
    EXPECT_DOUBLE_EQ(strip.text()->width(), 300);  // the text keeps its size
}

TEST_F(TitleStripsTest, TheHeadingOnAPictureInsetsOnlyTheDefaultPicture) {
    struct Case {
        std::optional<std::string> image;
        double tw;
        double barY, textX, textWidth, textHeight;
    };
    // The default picture is 60 high: its bar is raised by 10 and its text is 20 shorter. The
    // custom one is 50 high and has no inset, so its bar is at (50 - 30) / 2 = 10 and its text is
    // 50 high. With a text width of 0 the text takes all 200, and a barY of -1 means that the bar
    // is not checked.
    const Case cases[] = {
        {std::nullopt, 100, 5, 50, 100, 40},  // (60 - 30) / 2 - 10
        {"img_custom", 100, 10, 50, 100, 50},
        {std::nullopt, 0, -1, 0, 200, 40},
    };
    for (const auto& c : cases) {
        TitleBiaoTi title("Alliance", 200, c.tw, c.image);
        EXPECT_DOUBLE_EQ(title.getChildAt(0)->width(), 200);
        if (c.barY >= 0) {
            EXPECT_DOUBLE_EQ(title.getChildAt(1)->y(), c.barY);
            EXPECT_DOUBLE_EQ(title.titleBgX(), 50);
        }
        EXPECT_DOUBLE_EQ(title.txt()->x(), c.textX);
        EXPECT_DOUBLE_EQ(title.txt()->width(), c.textWidth);
        EXPECT_DOUBLE_EQ(title.txt()->height(), c.textHeight);
        EXPECT_DOUBLE_EQ(title.txt()->fontSize(), 22);
        EXPECT_EQ(title.text(), "Alliance");
    }
    TitleBiaoTi title("a", 200, 100);
    // As in the other titles, the argument is added to the size: 22 + 2.
    title.setFontsize(2);
    EXPECT_DOUBLE_EQ(title.txt()->fontSize(), 24);
    title.setText("b");
    EXPECT_EQ(title.txt()->text(), "b");
}

TEST_F(TitleStripsTest, TheRedStripKeepsItsHeightWithoutHalves) {
    for (bool showBg : {true, false}) {
        bgRed strip("Title", 201, 100, -0.4, showBg);
        // The two halves and the text make three children. Hidden halves stay in the strip, so the
        // count does not depend on showBg.
        ASSERT_EQ(strip.numChildren(), 3);
        // The odd width of 201 is halved to whole pixels, and the text is centred on the 200 that
        // the halves cover: (200 - 100) / 2 = 50.
        EXPECT_DOUBLE_EQ(s9(strip, 0).imageWidth(), 100);
        EXPECT_DOUBLE_EQ(s9(strip, 1).x(), 99.6);
        EXPECT_EQ(s9(strip, 0).visible(), showBg);
        EXPECT_DOUBLE_EQ(strip.txt()->x(), 50);
        EXPECT_DOUBLE_EQ(strip.txt()->width(), 100);
        // The height comes from the 36 high halves even when they are hidden.
        EXPECT_DOUBLE_EQ(strip.txt()->height(), 36);
        EXPECT_DOUBLE_EQ(strip.txt()->fontSize(), 20);
    }
    bgRed wide("Title", 200, 0);
    EXPECT_DOUBLE_EQ(wide.txt()->width(), 200);
    bgRed bare("Title", 0, 80);
    // With no width there are no halves, only the text at x 0.
    EXPECT_EQ(bare.numChildren(), 1);
    EXPECT_DOUBLE_EQ(bare.txt()->x(), 0);
    bare.setFontsize(-4);
    EXPECT_DOUBLE_EQ(bare.txt()->fontSize(), 16);
}

TEST_F(TitleStripsTest, TheValueBoxSitsUnderItsTitle) {
    auto box = std::make_shared<TitleText>(200, 40, "Food", 60);
    ASSERT_EQ(box->numChildren(), 3);
    EXPECT_EQ(box->getChildAt(0), box->title);
    EXPECT_EQ(box->getChildAt(1), box->bg);
    EXPECT_DOUBLE_EQ(box->bg->y(), 60);
    EXPECT_DOUBLE_EQ(box->bg->height(), 60);  // 40 - 60 is not above 0
    EXPECT_EQ(box->txt->text(), "9,999");
    // A number is written without separators, unlike the text the box starts with.
    box->setValue(1234);
    EXPECT_EQ(box->txt->text(), "1234");
    box->setWord("<b>7</b>");
    EXPECT_TRUE(box->txt->rendersHtml());
    box->setTitleWord("Wood");
    EXPECT_EQ(box->title->text(), "Wood");

    // No tip text means that no field is made.
    box->setTips(std::nullopt);
    EXPECT_EQ(box->tip, nullptr);
    box->setTips("+5");
    ASSERT_NE(box->tip, nullptr);
    EXPECT_DOUBLE_EQ(box->tip->y(), box->txt->y() + box->txt->height() + 3);
    EXPECT_DOUBLE_EQ(box->tip->fontSize(), box->txt->fontSize() - 6);
    // A centred tip has the same space on both sides, so twice its x plus its width is the box's
    // 200. The tolerance allows for rounding.
    EXPECT_NEAR(box->tip->x() * 2 + box->tip->width(), 200, 1e-9);
}

TEST_F(TitleStripsTest, TheValueBoxChangesItsBackgroundInPlace) {
    TitleText box(200, 50, std::nullopt, 10, "s9_other");
    EXPECT_EQ(box.title, nullptr);
    // This pointer keeps the old background alive, so that its disposal can be checked after the
    // change.
    auto old = box.bg;
    // The box is 50 high and the background starts at 10, which leaves 40.
    EXPECT_DOUBLE_EQ(old->height(), 40);
    auto replacement = engine::SkinAssets::s9("s9_bgNongchangshuju");
    // Passing null changes nothing, so the old background is still there for the next call to
    // replace.
    box.changeBg(nullptr);
    box.changeBg(replacement);
    EXPECT_TRUE(old->isDisposed());
    // The replacement takes over the child index, the width and the y of the old background.
    EXPECT_EQ(box.getChildAt(0), replacement);
    EXPECT_DOUBLE_EQ(replacement->width(), 200);
    EXPECT_DOUBLE_EQ(replacement->y(), 10);
    replacement->setY(20);
    // Moving the background by hand leaves the text behind until the layout runs.
    box.layoutTxt();
    EXPECT_DOUBLE_EQ(box.txt->y(), 20);

    // A caller may make the background itself before the box is built.
    TitleText late(100, 30, std::nullopt, 0, TitleText::DEFAULT_BG, false);
    // With the last argument false the constructor adds nothing, which leaves time to set the
    // function below.
    EXPECT_EQ(late.numChildren(), 0);
    late.defatultBgCreateFunc = [] { return engine::SkinAssets::s9("s9_other"); };
    // The function must be set before this call, which builds the parts and fits the new
    // background to the box's width of 100.
    late.initialize();
    EXPECT_DOUBLE_EQ(late.bg->width(), 100);
    EXPECT_DOUBLE_EQ(late.txt->height(), 30);
}

TEST_F(TitleStripsTest, TheTwoSidedBarHasATextAtEachEnd) {
    auto bar = engine::ViewBaseSkin::create<TwoHeadText>(300);
    EXPECT_DOUBLE_EQ(bar->getChildAt(0)->width(), 300);
    EXPECT_DOUBLE_EQ(bar->getChildAt(0)->height(), 30);
    EXPECT_EQ(bar->left->hAlign(), rt::HAlign::Left);
    EXPECT_EQ(bar->right->hAlign(), rt::HAlign::Right);
    EXPECT_EQ(bar->left->color(), 0xFFFFFFu);
    // The right text has the full width of the bar, so its alignment alone puts it at the right
    // end.
    EXPECT_DOUBLE_EQ(bar->right->width(), 300);
    EXPECT_EQ(bar->left->text(), "");
}

}  // namespace
