/*
 * Checks three kinds of row that join an icon, a background and a value text: the plain resource
 * row, the money row and the row with an equipment frame. The pack's pieces are 8 x 8 or 16 x 8
 * and the cached picture is 20 x 10, so each expected place can be worked out by hand. The tests
 * also follow what happens to a part when it is replaced: its successor takes over its place, and
 * the old one is disposed.
 */
#include "game/customUI/others/TitleIconText.h"

#include <gtest/gtest.h>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/others/TitleImgText.h"
#include "game/customUI/others/TitlePack.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace {

class TitleIconTextTest : public titletest::TitlePackTest {};

TEST_F(TitleIconTextTest, TheIconOverlapsTheLeftEndOfTheBackground) {
    game::TitleIconText row(100, 1);
    EXPECT_EQ(row.icon()->texture(), texture("green")) << "img_RType_1";
    // The background starts at the middle of the 8 wide icon and takes what is left of the row:
    // 100 - 4 = 96.
    EXPECT_DOUBLE_EQ(row.bg()->x(), 4);
    EXPECT_DOUBLE_EQ(row.bg()->width(), 96);
    EXPECT_DOUBLE_EQ(row.bg()->height(), 8);
    EXPECT_DOUBLE_EQ(row.valueText()->x(), 4);
    EXPECT_EQ(row.valueText()->text(), "0");
    EXPECT_LT(row.getChildIndex(row.bg().get()), row.getChildIndex(row.icon().get()));
    EXPECT_LT(row.getChildIndex(row.icon().get()), row.getChildIndex(row.valueText().get()));
    EXPECT_EQ(row.titleText(), nullptr);

    game::TitleIconText titled(100, 0, "粮食");
    EXPECT_EQ(titled.icon()->texture(), texture("red")) << "type 0: the prefix alone";
    // The title starts after the whole icon, which leaves 100 - 8 = 92, and it pushes the icon and
    // the background down by 8.
    EXPECT_DOUBLE_EQ(titled.titleText()->x(), 8);
    EXPECT_DOUBLE_EQ(titled.titleText()->width(), 92);
    EXPECT_DOUBLE_EQ(titled.bg()->y(), 8);
    EXPECT_DOUBLE_EQ(titled.icon()->y(), 8);
    titled.setTitleWord("木材");
    EXPECT_EQ(titled.titleText()->text(), "木材");
}

TEST_F(TitleIconTextTest, TypeValueAndParts) {
    game::TitleIconText row(100, 1);
    auto icon = row.icon();
    row.setType(1);
    EXPECT_EQ(row.icon()->texture(), texture("green"));
    row.setType(2);
    EXPECT_EQ(row.icon(), icon);
    EXPECT_EQ(row.icon()->texture(), texture("blue"));
    // The value is kept as a whole number without a sign: 12.9 is cut to 12 and not rounded, and a
    // negative number becomes 0.
    row.setValue(12.9);
    EXPECT_EQ(row.valueText()->text(), "12");
    EXPECT_EQ(row.value(), 12u);
    row.setValue(-3);
    EXPECT_EQ(row.value(), 0u);
    row.setHtmlValue("<b>5</b>");
    EXPECT_TRUE(row.valueText()->rendersHtml());

    row.changeIcon("img_RType_1");
    // An icon set by its name belongs to no type, so the type goes back to 0. The old icon is
    // replaced and disposed, while setType above kept the same object and changed only its
    // texture.
    EXPECT_EQ(row.type(), 0u);
    EXPECT_EQ(row.icon()->texture(), texture("green"));
    EXPECT_TRUE(icon->isDisposed());

    auto bg = row.bg();
    // A null background is ignored, and the old one stays.
    row.changeBg(nullptr);
    EXPECT_EQ(row.bg(), bg);
    row.changeBg(engine::Pools::swfAssetsManager->createS9Image("s9_Sekuai2"));
    // The new background goes to the bottom of the row and takes over the width and x of the old
    // one, so the icon and the value stay above it.
    EXPECT_EQ(row.getChildIndex(row.bg().get()), 0);
    EXPECT_DOUBLE_EQ(row.bg()->width(), 96);
    EXPECT_DOUBLE_EQ(row.bg()->x(), 4);
    EXPECT_TRUE(bg->isDisposed());
    row.bg()->setWidth(50);
    // Resizing the background directly does not move the text, so the layout has to be asked for.
    row.layoutTxt();
    EXPECT_DOUBLE_EQ(row.valueText()->width(), 50);
}

TEST_F(TitleIconTextTest, ALoadedPictureTakesTheIconsPlace) {
    game::TitleIconText row(100, 1);
    // An empty URL makes no picture.
    row.setUrl("");
    EXPECT_EQ(row.loadedImage(), nullptr);
    row.setUrl("item/1.img");  // cached: it shows at once
    ASSERT_NE(row.loadedImage(), nullptr);
    EXPECT_FALSE(row.icon()->visible());
    // By default the 20 x 10 picture is fitted to the icon's 8 x 8.
    EXPECT_DOUBLE_EQ(row.loadedImage()->width(), 8);
    EXPECT_DOUBLE_EQ(row.loadedImage()->height(), 8);
    EXPECT_EQ(row.getChildIndex(row.loadedImage().get()), row.numChildren() - 1);

    game::TitleIconText kept(100, 1);
    // With this off the picture keeps its own size, so its y is (8 - 10) / 2 = -1.
    kept.setIsChangeBg(false);
    kept.setUrl("item/1.img");
    EXPECT_DOUBLE_EQ(kept.loadedImage()->width(), 20);
    EXPECT_DOUBLE_EQ(kept.loadedImage()->y(), -1) << "centred on the background 8 high";

    game::TitleIconText ownSize(100, 1, std::nullopt, "img_RType_", "s9_Button", true, true, true);
    ownSize.setUrl("item/1.img");
    EXPECT_DOUBLE_EQ(ownSize.loadedImage()->width(), 20);
    // Here the background grows to the picture's height of 10 instead.
    EXPECT_DOUBLE_EQ(ownSize.bg()->height(), 10);
}

TEST_F(TitleIconTextTest, MoneyShowsASmallIconAndALargerWhiteValue) {
    game::MoneyText money(120);
    EXPECT_DOUBLE_EQ(money.icon()->width(), 30);
    EXPECT_DOUBLE_EQ(money.icon()->height(), 24);
    EXPECT_EQ(money.icon()->texture(), texture("blue"));
    EXPECT_DOUBLE_EQ(money.bg()->height(), 24);
    // The text starts from the default size for a field 24 high and is made 4 larger.
    EXPECT_DOUBLE_EQ(money.valueText()->fontSize(), engine::JTextField::defaultFontSize(24) + 4);
    EXPECT_EQ(money.valueText()->color(), 0xFFFFFFu);

    // An empty tip creates no text field.
    money.setTips("");
    EXPECT_EQ(money.tipText(), nullptr);
    money.setTips("+5");
    ASSERT_NE(money.tipText(), nullptr);
    EXPECT_DOUBLE_EQ(money.tipText()->y(), 24 + 3);
    EXPECT_DOUBLE_EQ(money.tipText()->fontSize(), 12 - 6);
    EXPECT_DOUBLE_EQ(money.tipText()->x(), (120 - money.tipText()->width()) / 2);

    game::MoneyText plain(120, "img_Money", true);
    // With the last argument true the icon keeps the 8 pixels of its piece instead of being
    // stretched to 30.
    EXPECT_DOUBLE_EQ(plain.icon()->width(), 8);
}

TEST_F(TitleIconTextTest, IconAndTextWithFrameAndLoadedPicture) {
    game::TitleImgText row(100, "img_RType_1", "s9_Button");
    EXPECT_DOUBLE_EQ(row.bg->x(), 8);
    EXPECT_DOUBLE_EQ(row.bg->width(), 100);
    EXPECT_DOUBLE_EQ(row.bg->height(), 8);
    EXPECT_DOUBLE_EQ(row.text()->x(), 8);
    EXPECT_EQ(row.text()->text(), "9,999");
    EXPECT_EQ(row.text()->hAlign(), rt::HAlign::Left);

    // The gap applies to the loaded picture, so setting it before addImage throws.
    EXPECT_THROW(row.setIconGap(2), std::logic_error);
    row.addImage("item/1.img");
    ASSERT_NE(row.getImg(), nullptr);
    // The picture is centred on the 8 x 8 icon and hangs over its edges: (8 - 20) / 2 = -6 and (8
    // - 10) / 2 = -1.
    EXPECT_DOUBLE_EQ(row.getImg()->x(), -6);
    EXPECT_DOUBLE_EQ(row.getImg()->y(), -1);
    row.setIconGap(2);
    // The gap is taken off the icon's size, 8 - 2 = 6, and the picture is centred again at (8 - 6)
    // / 2 = 1.
    EXPECT_DOUBLE_EQ(row.getImg()->width(), 6);
    EXPECT_DOUBLE_EQ(row.getImg()->x(), 1);

    row.upEquipColor(3);
    ASSERT_NE(row.equipFrame(), nullptr);
    EXPECT_EQ(row.getChildIndex(row.equipFrame().get()), 1);
    EXPECT_DOUBLE_EQ(row.equipFrame()->x(), -4) << "16 wide, centred on the 8 wide icon";
    auto frame = row.equipFrame();
    rt::LogCapture log;
    // No frame belongs to this number: an error is logged and the earlier frame stays.
    row.upEquipColor(9);
    EXPECT_TRUE(log.contains("[ERROR] "));
    EXPECT_EQ(row.equipFrame(), frame);

    int textAt = row.getChildIndex(row.text().get()), iconAt = row.getChildIndex(row.icon().get());
    row.swapChild();
    EXPECT_EQ(row.getChildIndex(row.text().get()), iconAt);
    EXPECT_EQ(row.getChildIndex(row.icon().get()), textAt);

    row.setIconPivot();
    // The pivot moves to the icon's centre and x moves by the same 4, so the icon still covers the
    // same 8 x 8 area.
    EXPECT_DOUBLE_EQ(row.icon()->pivotX(), 4);
    EXPECT_DOUBLE_EQ(row.icon()->x(), 4);
    EXPECT_EQ(row.icon()->getBounds(&row), (rt::Rectangle{0, 0, 8, 8}));

    game::TitleImgText bare(50);
    EXPECT_EQ(bare.bg, nullptr);
    EXPECT_DOUBLE_EQ(bare.text()->x(), 0);
}

}  // namespace
