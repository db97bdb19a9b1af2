/*
 * Drives buttons with injected touches and checks which skin shows, when a press counts as a
 * trigger and how the label is made and styled. The fixture places a button under a panel, feeds
 * touch phases to the processor one frame at a time and counts the trigger events that bubble up
 * to the panel. The gesture table runs the same path with many touch sequences. Expected values
 * lean on the default skin size of 100 by 40 and on the button's place at (100, 100), so changing
 * either means reworking the coordinates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchEvent.h"
#include "runtime/input/TouchProcessor.h"
#include "runtime/text/TextField.h"

namespace {

using rt::PackButton;
using rt::Quad;
using rt::TouchPhase;

std::shared_ptr<Quad> skin(uint32_t color, double width = 100, double height = 40) {
    return std::make_shared<Quad>(width, height, color);
}

// A button at (100, 100) on a stage, with touches injected as the app loop does.
class PackButtonTest : public ::testing::Test {
protected:
    // Declaration order matters: the processor and the panel are both built from the stage, so it
    // has to come first.
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(400, 300);
    rt::TouchProcessor touches{stage};
    std::shared_ptr<rt::Sprite> panel = stage->addChild(std::make_shared<rt::Sprite>());
    std::shared_ptr<Quad> normal = skin(0xff0000);
    std::shared_ptr<Quad> down = skin(0x00ff00);
    std::shared_ptr<Quad> disabled = skin(0x808080);
    int triggered = 0;
    // Declared after the counter its listener writes to, so it is destroyed before it.
    rt::ScopedListener onTriggered;

    std::shared_ptr<PackButton> place(std::shared_ptr<PackButton> button) {
        button->setX(100);
        button->setY(100);
        panel->addChild(button);
        // "triggered" bubbles: the panel hears it.
        onTriggered = panel->addEventListener(PackButton::TRIGGERED, [this](rt::Event&) { ++triggered; });
        return button;
    }
    // Every call uses touch id 1, so successive calls describe one finger. Advancing by a sixtieth
    // of a second after each enqueue puts every phase in a frame of its own, and the caller can
    // check the button right after the call.
    void touch(TouchPhase phase, double x, double y) {
        touches.enqueue(1, phase, x, y);
        touches.advanceTime(1.0 / 60);
    }
    // The skin sits at index 0 of the content and the label, if there is one, above it. The raw
    // pointer serves for identity comparison.
    static const rt::DisplayObject* shownSkin(const PackButton& button) {
        return button.content()->getChildAt(0).get();
    }
};

TEST_F(PackButtonTest, PressedLookIsTheDownSkinOrAShrunkenContent) {
    // The button covers (100, 100) to (200, 140), so (150, 120) is its centre.
    auto withDown = place(std::make_shared<PackButton>(normal, down));
    EXPECT_EQ(shownSkin(*withDown), normal.get());
    touch(TouchPhase::BEGAN, 150, 120);
    EXPECT_TRUE(withDown->isDown());
    EXPECT_EQ(shownSkin(*withDown), down.get());
    EXPECT_EQ(withDown->content()->scaleX(), 1) << "a down skin is the whole pressed look";
    touch(TouchPhase::ENDED, 150, 120);
    EXPECT_EQ(shownSkin(*withDown), normal.get());
    EXPECT_EQ(triggered, 1) << "swapping skins under the touch keeps the press";

    // This button stays at x 0 and covers y 200 to 240, clear of the first one, so (50, 220) is
    // its centre.
    auto plain = std::make_shared<PackButton>(skin(0xff0000));
    plain->setY(200);
    panel->addChild(plain);
    touch(TouchPhase::BEGAN, 50, 220);
    EXPECT_DOUBLE_EQ(plain->content()->scaleX(), PackButton::DOWN_SCALE);
    EXPECT_DOUBLE_EQ(plain->content()->scaleY(), PackButton::DOWN_SCALE);
    EXPECT_NEAR(plain->content()->x(), 2.5, 1e-9) << "kept centred: (1 - 0.95) / 2 of 100";
    // The same centring on the height: (1 - 0.95) / 2 of 40 is 1.
    EXPECT_NEAR(plain->content()->y(), 1.0, 1e-9);
    EXPECT_EQ(plain->buttonWidth(), 100) << "the kept size does not follow the pressed look";
    // No ENDED has been sent, so reset has to drop the press and undo both the scale and the
    // offset by itself.
    plain->reset();
    EXPECT_FALSE(plain->isDown());
    EXPECT_EQ(plain->content()->scaleX(), 1);
    EXPECT_EQ(plain->content()->x(), 0);
}

// Touch sequences and whether they trigger; the button spans (100, 100) to
// (200, 140) and the drag allowance is 40.
struct Gesture {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // characters googletest accepts there.
    const char* name;
    std::vector<std::tuple<TouchPhase, double, double>> steps;
    int triggered;
};

class PackButtonGestureTest : public PackButtonTest, public ::testing::WithParamInterface<Gesture> {};

// Whatever the outcome, the button must not be left looking pressed after the last step.
TEST_P(PackButtonGestureTest, TriggersOnlyWhenTheTouchEndsPressed) {
    auto button = place(std::make_shared<PackButton>(normal));
    for (const auto& [phase, x, y] : GetParam().steps) touch(phase, x, y);
    EXPECT_EQ(triggered, GetParam().triggered);
    EXPECT_FALSE(button->isDown());
}

// With the allowance of 40 the button's area grows to x 60 to 240 and y 60 to 180. So (239, 179)
// is still inside on both axes, while x 241 and y 59 are each one past an edge. A drag to x 300
// cancels the press for good: coming back to (150, 120) does not revive it. A touch that began at
// (20, 20) never pressed the button, so ending on it triggers nothing.
INSTANTIATE_TEST_SUITE_P(
    PackButton, PackButtonGestureTest,
    ::testing::Values(
        Gesture{"Tap", {{TouchPhase::BEGAN, 150, 120}, {TouchPhase::ENDED, 150, 120}}, 1},
        Gesture{"MoveWithinButton",
                {{TouchPhase::BEGAN, 110, 110}, {TouchPhase::MOVED, 190, 130}, {TouchPhase::ENDED, 190, 130}},
                1},
        Gesture{"MoveOutsideWithinAllowance",
                {{TouchPhase::BEGAN, 150, 120}, {TouchPhase::MOVED, 239, 179}, {TouchPhase::ENDED, 239, 179}},
                1},
        Gesture{"DragBeyondAllowanceRight",
                {{TouchPhase::BEGAN, 150, 120}, {TouchPhase::MOVED, 241, 120}, {TouchPhase::ENDED, 241, 120}},
                0},
        Gesture{"DragBeyondAllowanceUp",
                {{TouchPhase::BEGAN, 150, 120}, {TouchPhase::MOVED, 150, 59}, {TouchPhase::ENDED, 150, 59}},
                0},
        Gesture{"DragAwayAndBackStaysCancelled",
                {{TouchPhase::BEGAN, 150, 120},
                 {TouchPhase::MOVED, 300, 120},
                 {TouchPhase::MOVED, 150, 120},
                 {TouchPhase::ENDED, 150, 120}},
                0},
        Gesture{"BeganElsewhere",
                {{TouchPhase::BEGAN, 20, 20}, {TouchPhase::MOVED, 150, 120}, {TouchPhase::ENDED, 150, 120}},
                0}),
    [](const ::testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

TEST_F(PackButtonTest, DisabledButtonShowsItsDisabledSkinAndTakesNoPresses) {
    auto button = place(std::make_shared<PackButton>(normal, down, disabled));
    int beneath = 0;
    auto under = std::make_shared<Quad>(400, 300);
    // Fills the stage behind the button as its sibling. Events bubble to ancestors and not to
    // siblings, so it hears a touch only if the button lets the touch through.
    panel->addChildAt(under, 0);
    auto listener = under->addEventListener(rt::TouchEvent::TOUCH, [&](rt::Event&) { ++beneath; });

    button->setEnabled(false);
    EXPECT_EQ(shownSkin(*button), disabled.get());
    EXPECT_EQ(button->content()->numChildren(), 1) << "one skin shows at a time";
    touch(TouchPhase::BEGAN, 150, 120);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(shownSkin(*button), disabled.get());
    touch(TouchPhase::ENDED, 150, 120);
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(beneath, 0) << "a disabled button still covers what lies beneath it";

    button->setEnabled(true);
    EXPECT_EQ(shownSkin(*button), normal.get());
    touch(TouchPhase::BEGAN, 150, 120);
    touch(TouchPhase::ENDED, 150, 120);
    EXPECT_EQ(triggered, 1);
}

TEST_F(PackButtonTest, DisablingOrResettingDuringAPressCancelsIt) {
    auto button = place(std::make_shared<PackButton>(normal));
    touch(TouchPhase::BEGAN, 150, 120);
    // Enabling again before the finger lifts does not bring the press back, so the ENDED that
    // follows triggers nothing.
    button->setEnabled(false);
    EXPECT_FALSE(button->isDown());
    button->setEnabled(true);
    touch(TouchPhase::ENDED, 150, 120);
    EXPECT_EQ(triggered, 0);

    touch(TouchPhase::BEGAN, 150, 120);
    button->reset();
    touch(TouchPhase::ENDED, 150, 120);
    EXPECT_EQ(triggered, 0);
}

TEST_F(PackButtonTest, WithoutADisabledSkinTheNormalSkinStays) {
    auto button = place(std::make_shared<PackButton>(normal));
    button->setEnabled(false);
    EXPECT_EQ(shownSkin(*button), normal.get());
}

TEST_F(PackButtonTest, AButtonMayRemoveItselfWhenTriggered) {
    auto button = place(std::make_shared<PackButton>(normal));
    // The lambda captures the button by reference, so its reset clears the test's own pointer
    // while the event is still being dispatched. With the panel's reference gone too, the button
    // must survive until its own touch handling has returned.
    auto handle = button->addEventListener(PackButton::TRIGGERED, [&](rt::Event&) {
        button->removeFromParent(true);
        button.reset();
    });
    touch(TouchPhase::BEGAN, 150, 120);
    touch(TouchPhase::ENDED, 150, 120);
    EXPECT_EQ(button, nullptr);
    EXPECT_EQ(panel->numChildren(), 0);
}

TEST_F(PackButtonTest, ReplacingSkinsShowsThemInTheRightState) {
    auto button = place(std::make_shared<PackButton>(normal));
    auto other = skin(0x0000ff);
    button->setSkin(other);
    EXPECT_EQ(shownSkin(*button), other.get());
    EXPECT_EQ(normal->parent(), nullptr) << "the old skin is taken off";
    button->setDisabledSkin(disabled);
    EXPECT_EQ(shownSkin(*button), other.get()) << "the disabled skin waits for the disabled state";
    button->setEnabled(false);
    EXPECT_EQ(shownSkin(*button), disabled.get());
    // A button needs a normal skin, so null is refused both by the setter and by the constructor.
    EXPECT_THROW(button->setSkin(nullptr), std::invalid_argument);
    EXPECT_THROW(std::make_shared<PackButton>(nullptr), std::invalid_argument);
}

// The label step is overridable; it runs once, the first time a text is set.
class CountingButton : public PackButton {
public:
    using PackButton::PackButton;
    int labelsMade = 0;

protected:
    // Counts the call and leaves the making of the field to the base class.
    void createTextfield() override {
        ++labelsMade;
        PackButton::createTextfield();
    }
};

TEST_F(PackButtonTest, LabelIsMadeOnceByTheOverridableStep) {
    auto button = std::make_shared<CountingButton>(normal);
    rt::PackTextStyle style;
    style.fontSize = 22;
    style.color = 0xffffff;
    button->setLabelStyle(style);
    // Setting a style alone makes no label; the style is kept until the first text arrives.
    EXPECT_EQ(button->textField(), nullptr);
    button->setText("确定");
    button->setText("取消");
    EXPECT_EQ(button->labelsMade, 1);
    ASSERT_NE(button->textField(), nullptr);
    EXPECT_EQ(button->textField()->text(), "取消");
    EXPECT_EQ(button->textField()->fontSize(), 22);
    // The label takes the size of the skin, 100 by 40.
    EXPECT_EQ(button->textField()->width(), 100);
    EXPECT_EQ(button->textField()->height(), 40);
    EXPECT_FALSE(button->textField()->touchable());
    EXPECT_EQ(button->content()->getChildIndex(button->textField().get()), 1) << "above the skin";

    style.bold = true;
    button->setLabelStyle(style);
    EXPECT_TRUE(button->textField()->bold()) << "a new style reaches the label";
}

// Labels are often sized or coloured on the field itself; a style read, changed
// in one field and set back keeps the rest as the label shows it.
TEST_F(PackButtonTest, TheLabelStyleReadIsTheOneTheLabelShows) {
    auto button = std::make_shared<PackButton>(normal);
    // The text has to come first, since there is no field to change before it.
    button->setText("发送");
    button->textField()->setFontSize(22);
    button->textField()->setColor(0xFFFFFF);
    rt::PackTextStyle style = button->labelStyle();
    EXPECT_EQ(style.fontSize, 22);
    EXPECT_EQ(style.color, 0xFFFFFFu);
    style.color = 0x3A2610;
    // Only the colour was changed in the copy, so the size of 22 must come back from what was read
    // off the field.
    button->setLabelStyle(style);
    EXPECT_EQ(button->textField()->fontSize(), 22) << "the size the label was made with";
    EXPECT_EQ(button->textField()->color(), 0x3A2610u);
}

TEST_F(PackButtonTest, DisposeReleasesEverySkin) {
    // Only the normal skin is showing at this point, so disposing the children alone would miss
    // the other two.
    auto button = std::make_shared<PackButton>(normal, down, disabled);
    button->setText("x");
    button->dispose();
    EXPECT_TRUE(normal->isDisposed());
    EXPECT_TRUE(down->isDisposed());
    EXPECT_TRUE(disabled->isDisposed());
    EXPECT_TRUE(button->textField()->isDisposed());
    EXPECT_THROW(button->setDragAllowance(-1), std::invalid_argument);
}

}  // namespace
