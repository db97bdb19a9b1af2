/*
 * Checks four input widgets: a digits-only field, a slider between two step buttons, a check row
 * with a label, and a scrolling text line. They are run through their public calls or through
 * simulated touches. Several tests keep a pointer to an inner control, dispose the widget and then
 * use that control, to show that the owner's callback is no longer reached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../WidgetPackFixture.h"
#include "engine/configs/StageConstants.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/CustomCheakBox2.h"
#include "game/customUI/others/JInputText.h"
#include "game/customUI/others/JSrocllText.h"
#include "game/customUI/others/TwoButtonSlider.h"
#include "runtime/anim/Juggler.h"
#include "runtime/controls/Check.h"
#include "runtime/controls/TextInput.h"
#include "runtime/controls/ToggleGroup.h"
#include "support/TouchDriver.h"

namespace {

using engine::ViewBaseSkin;
using namespace game;

class InputsTest : public widgettest::WidgetPackFixture {
protected:
    InputsTest()
        : WidgetPackFixture({{"s9_input", 40, 40},
                             {"img_jian", 46, 46},
                             {"img_add", 46, 46},
                             {"img_huakuai", 30, 40},
                             {"s9_huakuaicao", 40, 20},
                             {"s9_btn_Green", 40, 40},
                             {"s9_btn_Disabled", 40, 40},
                             {"img_coolDown", 40, 40},
                             {"s9_mailListBg1", 40, 40},
                             {"img_mailCheak2", 30, 30},
                             {"img_mailCheak1", 24, 24},
                             {"s9_shuzhixianshi", 40, 40}}) {}
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the juggler is in place just
        // while the widget pack is.
        WidgetPackFixture::SetUp();
        engine::StageConstants::juggler = juggler;
    }
    void TearDown() override {
        engine::StageConstants::resetForTests();
        WidgetPackFixture::TearDown();
    }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
};

TEST_F(InputsTest, TheNumberInputTakesDigitsOnly) {
    auto input = std::make_shared<JInputText>(120, 40, "ignored", "s9_input");
    int changes = 0;
    input->setChangeFunc([&] { ++changes; });
    EXPECT_EQ(input->text(), "");
    // Letters are filtered out before the text is stored. Nothing is left of "abc", so no change
    // is reported, while "x2" still adds its 2 and counts as one change.
    input->input()->insertText("abc");
    EXPECT_EQ(changes, 0);
    input->input()->insertText("4");
    input->input()->insertText("x2");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(input->text(), "42");
    input->setText("7");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(input->input()->actualWidth(), 0);  // measured at the first validation
    input->input()->validate();
    EXPECT_DOUBLE_EQ(input->input()->actualWidth(), 120);
    EXPECT_DOUBLE_EQ(input->input()->paddingLeft(), 5);

    // The field is held here because the widget lets go of it on dispose. A later edit of the
    // field must not reach the callback, and the widget then reports an empty text.
    auto field = input->input();
    input->dispose();
    EXPECT_TRUE(field->isDisposed());
    field->setText("9");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(input->text(), "");
}

TEST_F(InputsTest, TheSteppedSliderStandsBetweenItsButtons) {
    int changes = 0;
    auto widget = ViewBaseSkin::create<TwoButtonSlider>(400, [&] { ++changes; });
    // The 46 wide icon plus 7 on each side makes 60. Two such buttons leave 400 - 120 = 280 for
    // the slider, and the second button starts at 60 + 280 = 340.
    EXPECT_DOUBLE_EQ(widget->btn->width(), 60);  // the icon and 7 on each side
    EXPECT_DOUBLE_EQ(widget->btn->x(), 0);
    EXPECT_DOUBLE_EQ(widget->slider->x(), 60);
    EXPECT_DOUBLE_EQ(widget->slider->explicitWidth(), 280);
    EXPECT_DOUBLE_EQ(widget->slider->explicitHeight(), 40);
    EXPECT_DOUBLE_EQ(widget->btn2->x(), 340);
    EXPECT_DOUBLE_EQ(widget->slider->maximum(), 550000);
    EXPECT_DOUBLE_EQ(widget->slider->page(), 10);
    // Values snap to whole steps, so 12.4 becomes 12, and the callback runs once for the call
    // rather than again for the rounding.
    widget->setValue(12.4);
    EXPECT_DOUBLE_EQ(widget->value(), 12);
    EXPECT_EQ(changes, 1);

    // Copies are taken first, since dispose clears the widget's own pointers.
    auto slider = widget->slider;
    auto minus = widget->btn;
    widget->dispose();
    EXPECT_TRUE(slider->isDisposed());
    EXPECT_TRUE(minus->isDisposed());
    EXPECT_EQ(widget->btn, nullptr);
    slider->setValue(100);
    EXPECT_EQ(changes, 1);
}

TEST_F(InputsTest, CheckRowsGroupedByTheOwnerMakeOneChoice) {
    testsupport::TouchDriver driver;
    auto first = ViewBaseSkin::create<CustomCheakBox2>(300, 60);
    auto second = ViewBaseSkin::create<CustomCheakBox2>(300, 60);
    second->setY(60);
    driver.stage()->addChild(first);
    driver.stage()->addChild(second);
    EXPECT_DOUBLE_EQ(first->check()->x(), 20);
    // The 30 high box is centred in the 60 high row: (60 - 30) / 2 = 15. The label runs from 60 to
    // 290, which leaves 10 free at the right.
    EXPECT_DOUBLE_EQ(first->check()->y(), 15);
    EXPECT_DOUBLE_EQ(first->label()->x(), 60);
    EXPECT_DOUBLE_EQ(first->label()->width(), 300 - 20 - 30 - 20);
    EXPECT_EQ(first->label()->hAlign(), rt::HAlign::Left);
    first->setHtmlText("<b>one</b>");
    EXPECT_TRUE(first->label()->rendersHtml());

    // The rows know nothing of each other; exclusivity comes from the group alone. The first item
    // added becomes selected by itself.
    rt::ToggleGroup group;
    group.addItem(first->check());
    group.addItem(second->check());
    EXPECT_TRUE(first->check()->isSelected());
    // This is the middle of the second row's box, which covers 20 to 50 across and, with the row
    // at y = 60, 75 to 105 down.
    driver.tap(35, 60 + 30);
    EXPECT_TRUE(second->check()->isSelected());
    EXPECT_FALSE(first->check()->isSelected());
    EXPECT_EQ(group.selectedIndex(), 1);
}

TEST_F(InputsTest, TheMarqueeMovesWholePixelsAFrame) {
    // The text starts at x = 5 and moves one pixel for each started 8 of speed. Speeds 1 and 8
    // give one pixel and x = 4, while 9 and 16 give two and x = 3.
    const std::pair<double, double> cases[] = {{1, 4}, {8, 4}, {9, 3}, {16, 3}};
    for (const auto& [speed, x] : cases) {
        auto marquee = ViewBaseSkin::create<JSrocllText>(200, 40, speed);
        marquee->setText("news");
        marquee->start();
        juggler->advanceTime(0.016);
        EXPECT_DOUBLE_EQ(marquee->lead()->x(), x) << speed;
        marquee->dispose();
        EXPECT_FALSE(juggler->contains(marquee));
    }
}

TEST_F(InputsTest, TheMarqueeRepeatsEveryPeriod) {
    auto marquee = ViewBaseSkin::create<JSrocllText>(200, 40);
    EXPECT_DOUBLE_EQ(marquee->width(), 200);
    marquee->setText(std::string(120, 'W'));
    // The period is the larger of the label width and the view width. Short text therefore repeats
    // every 200, so its two copies do not show side by side.
    EXPECT_GT(marquee->period(), 200);
    EXPECT_DOUBLE_EQ(marquee->period(), marquee->lead()->width());
    marquee->setText("short");
    EXPECT_DOUBLE_EQ(marquee->period(), 200);
    EXPECT_FALSE(marquee->running());

    auto first = marquee->lead(), second = marquee->follower();
    // The step ignores the elapsed time, so advancing by 0 still moves one pixel, even though the
    // marquee was not started. After 204 frames the lead is at 5 - 204 = -199, and the follower
    // one period behind, at 1.
    for (int i = 0; i < 204; ++i) marquee->advanceTime(0);
    EXPECT_DOUBLE_EQ(first->x(), -199);
    EXPECT_TRUE(second->visible());
    EXPECT_DOUBLE_EQ(second->x(), 1);
    // The lead would reach -200, a full period out of view. The follower takes over at 0, and the
    // old lead hides until the next frame places it at -1 + 200 = 199.
    marquee->advanceTime(0);  // the lead leaves: the labels swap roles
    EXPECT_EQ(marquee->lead(), second);
    EXPECT_DOUBLE_EQ(second->x(), 0);
    EXPECT_FALSE(first->visible());
    marquee->advanceTime(0);
    EXPECT_DOUBLE_EQ(first->x(), 199);
}

TEST_F(InputsTest, ATouchThatBeganOnTheMarqueeTriggersWhereverItEnds) {
    testsupport::TouchDriver driver;
    auto marquee = ViewBaseSkin::create<JSrocllText>(200, 40);
    driver.stage()->addChild(marquee);
    int triggered = 0;
    auto listener = marquee->addEventListener("triggered", [&](rt::Event& e) {
        ++triggered;
        EXPECT_FALSE(e.bubbles());
    });
    driver.down(100, 20);
    // The point is far outside the 200 x 40 marquee. Where the touch began decides, so releasing
    // here still triggers, while the later tap that begins here does not.
    driver.moveTo(600, 400);
    driver.up();
    EXPECT_EQ(triggered, 1);
    driver.tap(600, 400);
    EXPECT_EQ(triggered, 1);

    // Hiding the background takes it out of hit testing, so the labels have to stay touchable for
    // the text to keep receiving touches.
    marquee->setShowBg(false);
    EXPECT_FALSE(marquee->getChildAt(0)->visible());
    EXPECT_TRUE(marquee->lead()->touchable());
}

}  // namespace
