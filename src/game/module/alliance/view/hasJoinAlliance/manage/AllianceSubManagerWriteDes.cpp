/*
 * Lays out a multiline editor with a live byte count and sends its text as the alliance's
 * description once it passes the checks. Each change of the input refreshes the counter, which
 * measures bytes just as the confirm does. Confirming tests for blank text and listed words first,
 * then for size, and only then sends the request and starts the button's cooldown. The page
 * doesn't handle the reply itself.
 */
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerWriteDes.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/net/ByteUtils.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/CdFlag.h"
#include "game/module/alliance/logic/AllianceCreateNetLogic.h"
#include "game/module/alliance/view/AllianceSubManagerChangeNamePage.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/StringUtils.h"
#include "game/utils/WordUtils.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"

namespace game {

namespace {

constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceManage.";
constexpr double SIDE = 30, BUTTON_WIDTH = 200, BUTTON_HEIGHT = 64;

}  // namespace

AllianceSubManagerWriteDes::~AllianceSubManagerWriteDes() = default;

void AllianceSubManagerWriteDes::initilize() {
    // At least 1 each way, so a view without a size still gives positive base values for the
    // layout below.
    const double width = std::max(1.0, _viewWidth), height = std::max(1.0, _viewHeight);
    auto heading = engine::JTextField::line(width - 2 * SIDE - 160, 44, 24, 0xFFE27A);
    heading->setHAlign(rt::HAlign::Left);
    heading->setText(languageText(std::string(WORDS) + "writeDes.des"));
    heading->setX(SIDE);
    heading->setY(16);
    addChild(heading);
    _counter = engine::JTextField::line(160, 44, 22, 0xFFFFFF);
    _counter->setHAlign(rt::HAlign::Right);
    _counter->setX(width - SIDE - 160);
    _counter->setY(16);
    addChild(_counter);

    const double inputY = 70;
    // The input takes the height left by the heading, the buttons and their margins, but at least
    // 120. With a height of 600 it gets 600 - 70 - 64 - 50 = 416, the buttons start at 510 and end
    // at 574. Below a height of 304 the minimum applies and the space under the buttons shrinks.
    const double inputHeight = std::max(120.0, height - inputY - BUTTON_HEIGHT - 50);
    _input = std::make_shared<rt::TextInput>();
    _input->setName(INPUT_NAME);
    _input->setBackgroundSkin(engine::SkinAssets::s9("s9_TextBg1", width - 2 * SIDE, inputHeight));
    _input->setSize(width - 2 * SIDE, inputHeight);
    _input->setPadding(10, 12, 10, 12);
    _input->setFontSize(24);
    _input->setColor(0xFFFFFF);
    _input->setTextAlign(rt::HAlign::Left);
    _input->setMultiline(true);
    // Characters, not bytes: a text within this can still be too long, which the confirm refuses.
    _input->setMaxChars(MAX_BYTES);
    _input->setX(SIDE);
    _input->setY(inputY);
    addChild(_input);

    const double buttonsY = inputY + inputHeight + 24;
    _clear = std::make_shared<RedButton>(languageText("cannel"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _clear->setName(CLEAR_NAME);
    _clear->setX(width / 2 - BUTTON_WIDTH - 30);
    _clear->setY(buttonsY);
    addChild(_clear);
    _confirm = std::make_shared<GreenButton>(languageText("Confirm"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _confirm->setName(CONFIRM_NAME);
    _confirm->setX(width / 2 + 30);
    _confirm->setY(buttonsY);
    addChild(_confirm);

    _listeners.push_back(
        _input->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { showCount(); }));
    _listeners.push_back(
        _clear->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onClear(); }));
    _listeners.push_back(
        _confirm->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onConfirm(); }));
    // Shows the starting count at once, before the first change event.
    showCount();
}

// Called from the change event, from onClear and at the end of the setup, so the three share one
// way of measuring.
void AllianceSubManagerWriteDes::showCount() {
    if (!_input || !_counter) return;
    // Not clamped: a count over the limit tells the player why the text is refused.
    _counter->setText(std::to_string(engine::ByteUtils::getStrByteLen(_input->text())) + "/" +
                      std::to_string(MAX_BYTES));
}

void AllianceSubManagerWriteDes::onClear() {
    if (!_input) return;
    _input->setText("");
    // Called directly, so the counter is right whether or not setting the text from code raises a
    // change event.
    showCount();
}

void AllianceSubManagerWriteDes::onConfirm() {
    if (!_input) return;
    const std::string text = _input->text();
    // A description is a sentence: only a listed word refuses it, not a space or a comma.
    if (StringUtils::trim(text).empty() || !WordUtils::isTextOK(text, false)) {
        HintView::hint(AllianceSubManagerChangeNamePage::REFUSED);
        return;
    }
    // Exactly 500 bytes still pass. 200 characters of three bytes each fit the input's character
    // limit but make 600 bytes, so they are refused here, and the text stays in the editor to be
    // shortened.
    if (engine::ByteUtils::getStrByteLen(text) > MAX_BYTES) {
        HintView::hint(languageText(std::string(WORDS) + "allianceMax"));
        return;
    }
    AllianceCreateNetLogic::setAnnounceAlliance(text);
    // The editor stays until the answer closes it: no second description meanwhile.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(*_confirm, CdFlag::ALLIANCE_SET);
}

void AllianceSubManagerWriteDes::dispose() {
    if (isDisposed()) return;
    // The callbacks hold a raw this and use the controls, so they are dropped before the controls
    // are released.
    _listeners.clear();
    _input.reset();
    _counter.reset();
    _clear.reset();
    _confirm.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
