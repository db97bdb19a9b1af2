/*
 * Lays out a counter, a text box and a send button from top to bottom, then keeps them in step:
 * each change of the text refreshes the counter and the button. Sending masks the text, passes it
 * to the network logic with the alliance id held by AllianceLogic, and asks for the panel to be
 * removed.
 */
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceApplyCommentSkin.h"

#include <algorithm>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceApplyCommentMediator.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/WordUtils.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double EDGE = 20;
constexpr double COUNTER_HEIGHT = 30;
constexpr double INPUT_HEIGHT = 160;
constexpr double SEND_WIDTH = 200, SEND_HEIGHT = 60;
constexpr double INPUT_FONT_SIZE = 24;

}  // namespace

void AllianceApplyCommentSkin::initialize() {
    PanelBaseSkin::initialize();
    if (!_container) return;
    // Centred on a wide window, as the frame's other dialogs are.
    centreContainer();
    const double width = containerViewWidth();
    // The edge is taken off both sides: a width of 600 leaves 560. The lower bound keeps the size
    // positive in a very narrow container.
    const double inputWidth = std::max(1.0, width - 2 * EDGE);
    _counter = std::make_shared<engine::JTextField>(inputWidth, COUNTER_HEIGHT, "", 0xFFFFFF, 20);
    _counter->setHAlign(rt::HAlign::Right);
    _counter->setTouchable(false);
    _counter->setX(EDGE);
    _counter->setY(EDGE);
    _container->addChild(_counter);

    _input = std::make_shared<rt::TextInput>();
    _input->setName(INPUT_NAME);
    _input->setBackgroundSkin(engine::SkinAssets::s9("s9_shuzhixianshi", inputWidth, INPUT_HEIGHT));
    _input->setSize(inputWidth, INPUT_HEIGHT);
    _input->setPadding(8, 10, 8, 10);
    _input->setFontSize(INPUT_FONT_SIZE);
    // Dark on the box's light ground.
    _input->setColor(0x49200C);
    _input->setTextAlign(rt::HAlign::Left);
    // The same limit is shown as the counter's second number, so the two must stay tied to one
    // constant.
    _input->setMaxChars(MAX_CHARS);
    _input->setX(EDGE);
    _input->setY(EDGE + COUNTER_HEIGHT);
    _container->addChild(_input);
    _listeners.push_back(
        _input->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { onChange(); }));

    _send = std::make_shared<GreenButton>(languageText("alliance.hasJoinAlliance.allianceComment.send"),
                                          SEND_WIDTH, SEND_HEIGHT);
    _send->setName(SEND_BUTTON);
    _send->setX((width - SEND_WIDTH) / 2);
    _send->setY(EDGE + COUNTER_HEIGHT + INPUT_HEIGHT + EDGE);
    _container->addChild(_send);
    _listeners.push_back(
        _send->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onSend(); }));
    // Called by hand to show a count of 0 and disable the button before anything is typed. It has
    // to follow the creation of _send, which onChange uses without a check.
    onChange();
    _input->setFocus();
}

// Counts blanks as well, so a text of spaces enables the button; onSend has its own check for
// that.
void AllianceApplyCommentSkin::onChange() {
    if (!_input) return;
    const int typed = _input->length();
    _counter->setText(std::to_string(typed) + "/" + std::to_string(MAX_CHARS));
    _send->setEnabled(typed > 0);
}

void AllianceApplyCommentSkin::onSend() {
    if (!_input || _input->length() == 0) return;
    const std::string text = WordUtils::returnMaskText(_input->text());
    // Blanks alone make no comment.
    if (text.empty()) return;
    // The id is read at the moment of sending, so the comment goes to whichever alliance
    // AllianceLogic holds then.
    AllianceNetLogic::sendAllianceComment(AllianceLogic::allianceId, text);
    // The panel is asked to close at once, without waiting for a reply. With no dispatcher the
    // comment is still sent but the panel stays open.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                               PanelClass::of<AllianceApplyCommentMediator>());
}

// The listeners capture this, so they are dropped before the base class takes the controls down.
void AllianceApplyCommentSkin::dispose() {
    _listeners.clear();
    PanelBaseSkin::dispose();
}

}  // namespace game
