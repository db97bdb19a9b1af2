/*
 * Drives two text dialogs, one for entering a line of text and one for showing a tip, through
 * their fields, buttons and taps. Opening the entry dialog attaches a close recorder and passes a
 * function for the accepted text, so flags and sent show afterwards whether it closed and what it
 * delivered. Refusals are read as toasts instead. The entry field starts on a placeholder that
 * counts as no text, and most of the checks turn on that difference between shown and typed text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../DialogFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/suspend/JtextSuspend.h"
#include "game/customUI/suspend/JtipsAlertRender.h"
#include "runtime/controls/TextInput.h"
#include "runtime/input/KeyCodes.h"
#include "support/TouchDriver.h"

namespace {

using engine::RenderParams;
using game::JtextSuspend;
using game::JtipsAlertRender;

constexpr const char* PLACEHOLDER = "alliance.hasJoinAlliance.allianceHeadNum";

// Holds one dialog at a time. A test that builds its own dialog leaves the member null, which
// TearDown allows for.
class TextDialogsTest : public widgettest::DialogFixture {
protected:
    void open(uint32_t maxChar = 40) {
        dialog = std::make_shared<JtextSuspend>();
        // Attached before showRender so that no close can be missed. Assigning to closes also
        // drops the listener on the dialog of an earlier open().
        closes = recordCloses(*dialog, flags);
        driver.stage()->addChild(dialog);
        dialog->showRender(
            RenderParams{{"title", std::string("alliance.hasJoinAlliance.editHeadline")},
                         {"str", std::string(PLACEHOLDER)},
                         {"maxChar", maxChar},
                         {"fun", JtextSuspend::Fun([this](const std::string& t) { sent.push_back(t); })},
                         {"renderWidth", 1136.0 - 80},
                         {"renderHeight", 300.0}});
    }
    void type(const std::string& text) {
        // Focus comes first because it removes the placeholder; the text then goes into an empty
        // field, or after what was typed before.
        dialog->desText()->setFocus();
        dialog->desText()->insertText(text);
    }
    void TearDown() override {
        // Focus is given up while the field still exists, then the dialog is released before the
        // fixture is torn down.
        if (dialog && dialog->desText()) dialog->desText()->clearFocus();
        dialog.reset();
        DialogFixture::TearDown();
    }

    testsupport::TouchDriver driver;
    std::shared_ptr<JtextSuspend> dialog;
    rt::ScopedListener closes;
    std::vector<uint32_t> flags;
    std::vector<std::string> sent;
};

TEST_F(TextDialogsTest, ItOpensOnThePlaceholderWithAnEmptyCount) {
    open(40);
    EXPECT_EQ(dialog->desText()->text(), PLACEHOLDER);
    // The placeholder is on display but is not counted.
    EXPECT_EQ(dialog->counter()->text(), "0/40");
    EXPECT_EQ(dialog->desText()->maxChars(), 40);
    EXPECT_EQ(dialog->renderId(), "JtextSuspend");
    auto button = dialog->confirmButton();
    EXPECT_DOUBLE_EQ(button->width(), 200);
    // From top to bottom the text field ends exactly where the button starts, and the button
    // starts 60 above the lower edge of the view.
    EXPECT_DOUBLE_EQ(button->y(), dialog->viewRectHeight() - 60.0);
    EXPECT_DOUBLE_EQ(dialog->desText()->y() + dialog->desText()->explicitHeight(), button->y());
    EXPECT_DOUBLE_EQ(dialog->counter()->y(), dialog->lineTop()->y() + dialog->lineTop()->height());
}

TEST_F(TextDialogsTest, ThePlaceholderLeavesOnFocusAndComesBackWhenLeftEmpty) {
    open();
    dialog->desText()->setFocus();
    EXPECT_EQ(dialog->desText()->text(), "");
    dialog->desText()->clearFocus();
    // Leaving the field empty restores the placeholder, while typed text such as "Hi" stays when
    // focus goes.
    EXPECT_EQ(dialog->desText()->text(), PLACEHOLDER);
    type("Hi");
    dialog->desText()->clearFocus();
    EXPECT_EQ(dialog->desText()->text(), "Hi");
}

TEST_F(TextDialogsTest, RefusedTextsKeepTheDialogOpen) {
    struct Case {
        std::string text;  // none typed: the placeholder stays
        const char* toast;
    };
    // Confirming the untouched placeholder is refused like an empty text. Banned words are found
    // inside a longer sentence and regardless of letter case.
    const Case cases[] = {
        {"", "alliance.hasJoinAlliance.confirmTextError"},
        {"our badword motto", "alliance.hasJoinAlliance.allianceError"},
        {"BADWORD", "alliance.hasJoinAlliance.allianceError"},
        {"好坏词", "alliance.hasJoinAlliance.allianceError"},
    };
    for (const auto& c : cases) {
        open();
        if (!c.text.empty()) type(c.text);
        // Cleared just before confirming, so the toast compared below can come from this confirm
        // alone.
        game::HintView::resetForTests();
        dialog->onBtn();
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast}) << c.text;
        EXPECT_TRUE(flags.empty()) << c.text;
        dialog->desText()->clearFocus();
    }
    // Emptied by the player.
    open();
    type("x");
    // The field is still focused, so it is really empty here and does not hold the placeholder.
    // The same refusal must cover both states.
    dialog->desText()->handleKey(rt::KeyCodes::BACKSPACE);
    game::HintView::resetForTests();
    dialog->onBtn();
    EXPECT_EQ(toasts(), std::vector<std::string>{"alliance.hasJoinAlliance.confirmTextError"});
    EXPECT_TRUE(sent.empty());
}

TEST_F(TextDialogsTest, AnAcceptedTextGoesToTheFunctionAndCloses) {
    open();
    type("Gather at dawn");
    // The button is 200 wide and starts 60 above the lower edge, so an offset of 100 and 30 hits
    // its middle. Unlike the direct onBtn calls, this also checks the way from a touch to the
    // confirm step.
    driver.tap(dialog->confirmButton()->x() + 100, dialog->confirmButton()->y() + 30);
    EXPECT_EQ(sent, std::vector<std::string>{"Gather at dawn"});
    EXPECT_EQ(flags, std::vector<uint32_t>{0});
    EXPECT_TRUE(toasts().empty());
}

// Mended: the limit counts UTF-8 bytes, so the text fits the field it is sent in.
TEST_F(TextDialogsTest, TheLimitCountsUtf8Bytes) {
    open(40);
    // Ten characters of three bytes each make 30.
    type("一二三四五六七八九十");
    EXPECT_EQ(dialog->counter()->text(), "30/40");
    type("abc");
    EXPECT_EQ(dialog->counter()->text(), "33/40");
    type("甲乙丙");  // 42 bytes: cut after the last whole character that fits
    EXPECT_EQ(dialog->desText()->text(), "一二三四五六七八九十abc甲乙");
    EXPECT_EQ(dialog->counter()->text(), "39/40");
    // One byte still fits, 39 + 1 = 40; the next z would make 41 and is dropped.
    type("z");
    EXPECT_EQ(dialog->counter()->text(), "40/40");
    type("z");
    EXPECT_EQ(dialog->counter()->text(), "40/40");
}

// A variant that sends whatever was typed.
class SendAnything : public JtextSuspend {
public:
    void onBtn() override {
        // Skips the checks for placeholder and banned words, and guards only against a missing
        // function.
        if (fun) fun(_desText->text());
        close();
    }
};

TEST_F(TextDialogsTest, AVariantMayReplaceTheConfirmStep) {
    auto variant = std::make_shared<SendAnything>();
    auto listener = recordCloses(*variant, flags);
    variant->showRender(
        RenderParams{{"str", std::string(PLACEHOLDER)},
                     {"maxChar", 80u},
                     {"fun", JtextSuspend::Fun([this](const std::string& t) { sent.push_back(t); })}});
    // Nothing was typed, so the placeholder itself is sent, which the standard confirm step would
    // refuse.
    variant->onBtn();
    EXPECT_EQ(sent, std::vector<std::string>{PLACEHOLDER});
    EXPECT_EQ(flags, std::vector<uint32_t>{0});
    // This dialog was never put on a stage or into the fixture's member, so the test disposes of
    // it itself.
    variant->dispose();
}

TEST_F(TextDialogsTest, TheTipDialogHasNoTitleAndClosesEitherWay) {
    for (bool byConfirm : {true, false}) {
        auto tips = std::make_shared<JtipsAlertRender>();
        std::vector<uint32_t> ended;
        auto listener = recordCloses(*tips, ended);
        driver.stage()->addChild(tips);
        tips->showRender(RenderParams{{"params1", std::string("Your hero rests")}, {"renderHeight", 200.0}});
        EXPECT_FALSE(tips->title2()->visible());
        EXPECT_FALSE(tips->lineTop()->visible());
        EXPECT_EQ(tips->message()->text(), "Your hero rests");
        // The close button lies above the message in child order, so the message cannot cover it
        // and take its taps.
        EXPECT_GT(tips->getChildIndex(tips->closeBtn().get()), tips->getChildIndex(tips->message().get()));
        auto button = tips->confirmButton();
        // The button follows the height of the message, so a longer text pushes it down.
        EXPECT_DOUBLE_EQ(button->y(), tips->message()->y() + tips->message()->height());
        EXPECT_DOUBLE_EQ(button->width(), 180);
        // The cast gives both arms of the conditional the common base type, so one reference can
        // stand for either button.
        rt::DisplayObject& pressed = byConfirm ? static_cast<rt::DisplayObject&>(*button) : *tips->closeBtn();
        // Bounds in stage space, because the driver taps in stage coordinates and the button sits
        // inside the dialog.
        rt::Rectangle at = pressed.getBounds(driver.stage().get());
        driver.tap(at.x + at.width / 2, at.y + at.height / 2);
        EXPECT_EQ(ended, std::vector<uint32_t>{0}) << byConfirm;
        // Taken off the stage so that the tap of the second pass cannot land on this dialog.
        tips->removeFromParent(true);
    }
}

}  // namespace
