/*
 * Checks the ribbon title, the title made of two mirrored halves, and the dividing line. Sizes are
 * passed to the constructors or setters and read back from the parts, with the pack's 8 and 16
 * pixel pieces as the base of the sums.
 */
#include "game/customUI/others/TitleRed.h"

#include <gtest/gtest.h>

#include "engine/display/JTextField.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleColor.h"
#include "game/customUI/others/TitlePack.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace {

class TitleRowsTest : public titletest::TitlePackTest {};

TEST_F(TitleRowsTest, TheRibbonCentresItsPlateOnItsPieces) {
    struct Case {
        double bw, tw;
        bool showBg;
        bool pieces;
        double rightX, plateX, textX, textWidth;
    };
    // A width of 400 gives two pieces of 200, the right one at 200 - 0.4 = 199.6, and a plate at
    // (400 - 300) / 2 = 50. A width of 401 gives the same numbers, since the halves are whole
    // pixels and the plate is centred on them. A width of 0 makes no pieces, and showBg only hides
    // them.
    const Case cases[] = {
        {400, 300, true, true, 199.6, 50, 50, 300},
        {0, 300, true, false, 0, 0, 0, 300},
        {401, 300, true, true, 199.6, 50, 50, 300},
        {400, 300, false, true, 199.6, 50, 50, 300},
    };
    for (const Case& c : cases) {
        game::TitleRed title("标题", c.bw, c.tw, -0.4, c.showBg);
        ASSERT_EQ(title.leftPiece() != nullptr, c.pieces) << c.bw;
        if (c.pieces) {
            EXPECT_DOUBLE_EQ(title.leftPiece()->width(), 200);
            EXPECT_DOUBLE_EQ(title.rightPiece()->width(), 200);
            EXPECT_DOUBLE_EQ(title.rightPiece()->x(), c.rightX);
            EXPECT_EQ(title.leftPiece()->visible(), c.showBg);
        }
        ASSERT_TRUE(title.titleBgX().has_value());
        EXPECT_DOUBLE_EQ(*title.titleBgX(), c.plateX) << c.bw;
        EXPECT_DOUBLE_EQ(title.titleBg()->width(), 300);
        // The plate is 6 high, so its y is (8 - 6) / 2 = 1, or 0 without pieces to centre on.
        EXPECT_DOUBLE_EQ(title.titleBg()->y(), c.pieces ? 1 : 0) << "centred on pieces 8 high";
        EXPECT_DOUBLE_EQ(title.txt()->x(), c.textX);
        EXPECT_DOUBLE_EQ(title.txt()->width(), c.textWidth);
        EXPECT_EQ(title.text(), "标题");
        EXPECT_EQ(title.txt()->color(), 0xFEE9BCu);
    }
    // Without a plate width there is no plate, and the text takes the full 400 and the pieces'
    // height of 8.
    game::TitleRed bare("x", 400, 0);
    EXPECT_FALSE(bare.titleBgX().has_value());
    EXPECT_DOUBLE_EQ(bare.txt()->width(), 400);
    EXPECT_DOUBLE_EQ(bare.txt()->height(), 8);
}

TEST_F(TitleRowsTest, FontSizeGrowsByWhatIsAdded) {
    game::TitleRed title("x", 400, 300);
    EXPECT_DOUBLE_EQ(title.txt()->fontSize(), 20);
    // The argument is added to the present size and does not replace it: 20 + 2 + 2 = 24.
    title.setFontsize(2);
    title.setFontsize(2);
    EXPECT_DOUBLE_EQ(title.txt()->fontSize(), 24);
    title.setText("new");
    EXPECT_EQ(title.text(), "new");
}

TEST_F(TitleRowsTest, TheTwoPieceTitleMirrorsItsHalves) {
    game::TitleColor title;
    EXPECT_DOUBLE_EQ(title.leftHalf()->x(), 0);
    EXPECT_DOUBLE_EQ(title.rightHalf()->scaleX(), -1);
    // A scale of -1 draws the half leftwards from its x, so x is the right edge of the title: 16 +
    // 16 = 32.
    EXPECT_DOUBLE_EQ(title.rightHalf()->x(), 32);
    EXPECT_DOUBLE_EQ(title.height(), 4) << "half the picture, though both halves are drawn whole";
    EXPECT_DOUBLE_EQ(title.txt()->x(), 8);
    EXPECT_EQ(title.txt()->vAlign(), rt::VAlign::Top);
    title.setWidth(100);
    EXPECT_DOUBLE_EQ(title.leftHalf()->width(), 50);
    EXPECT_DOUBLE_EQ(title.rightHalf()->width(), 50);
    EXPECT_DOUBLE_EQ(title.rightHalf()->x(), 100);
    EXPECT_DOUBLE_EQ(title.txt()->x(), 8);
    title.setWidth(61);
    // Half of 61 is 30.5. Only the left half is rounded up, so the two together are half a pixel
    // wider than the title.
    EXPECT_DOUBLE_EQ(title.leftHalf()->width(), 31) << "rounded up, also on a second stretch";
    EXPECT_DOUBLE_EQ(title.rightHalf()->width(), 30.5);

    game::TitleColor whole("img_titleRed", false);
    EXPECT_GE(whole.height(), 8) << "the real height";
}

TEST_F(TitleRowsTest, TheLineTakesItsWidthAndOptionalHeight) {
    game::Jline line(120);
    EXPECT_DOUBLE_EQ(line.line()->width(), 120);
    // Without a height the line keeps the 8 of its piece.
    EXPECT_DOUBLE_EQ(line.line()->height(), 8);
    line.setLineWidth(60);
    EXPECT_DOUBLE_EQ(line.width(), 60);
    game::Jline thin(120, 3);
    EXPECT_DOUBLE_EQ(thin.height(), 3);
}

TEST_F(TitleRowsTest, AMissingPieceIsAFaultOfThePack) {
    // The missing piece is reported while the title is being built, so no half-made title is left.
    EXPECT_THROW(game::TitleColor("img_none"), std::runtime_error);
}

}  // namespace
