/*
 * Checks a cell that shows a picture with a name under it and a count over it, by reading back the
 * places and sizes of the parts. A subclass that counts its clicks shows that a tap on the stage
 * reaches the click hook.
 */
#include "game/customUI/others/JNameItem.h"

#include <gtest/gtest.h>

#include "engine/display/JTextField.h"
#include "game/customUI/others/TitlePack.h"
#include "support/TouchDriver.h"

namespace {

class CountingItem : public game::JNameItem {
public:
    using game::JNameItem::JNameItem;
    int taps = 0;

protected:
    void onClickHandler() override { ++taps; }
};

class JNameItemTest : public titletest::TitlePackTest {};

TEST_F(JNameItemTest, NameBelowTheCellAndCountAboveTheName) {
    auto item = engine::JUnit::create<game::JNameItem>("步兵");
    EXPECT_DOUBLE_EQ(item->skin()->y(), 10);
    EXPECT_EQ(item->nameText()->text(), "步兵");
    EXPECT_DOUBLE_EQ(item->nameText()->y(), 18);
    EXPECT_DOUBLE_EQ(item->nameText()->width(), 16);
    EXPECT_DOUBLE_EQ(item->nameText()->fontSize(), 20);
    EXPECT_DOUBLE_EQ(item->height(), 48);
    EXPECT_EQ(item->countText()->text(), "99999");
    // The count is placed upwards from the name: the name's top at 18, less the count's own
    // height, less a gap of 10.
    EXPECT_DOUBLE_EQ(item->countText()->y(), 18 - item->countText()->height() - 10);
    EXPECT_EQ(item->getChildIndex(item->countText().get()), item->numChildren() - 1);
    EXPECT_DOUBLE_EQ(item->countText()->x(), 4) << "8 wide, centred on the 16 wide cell";
    item->setNumb(7);
    EXPECT_EQ(item->countText()->text(), "7");
    EXPECT_STREQ(game::JNameItem::CILCK, "jnameitem cilck");
    auto background = item->skin();
    item->dispose();
    EXPECT_TRUE(background->isDisposed());
}

TEST_F(JNameItemTest, ATapCallsTheHook) {
    testsupport::TouchDriver driver(200, 200);
    auto item = driver.stage()->addChild(engine::JUnit::create<CountingItem>("弓兵"));
    // The cell stands at the stage's origin, so this point falls on the picture between y 10 and
    // the name at 18.
    driver.tap(8, 14);
    EXPECT_EQ(item->taps, 1);
}

}  // namespace
