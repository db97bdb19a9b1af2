/*
 * Builds a chat line's pop-up from a set of named parameters and answers its three buttons. The
 * static opener packs the line into the parameters, and showRender() unpacks them into members,
 * stacks the name and the buttons downwards and connects the listeners. The button actions work
 * from those members, not from the chat line, and each of them ends by asking for the pop-up to
 * close.
 */
#include "game/module/chat/view/ChatSuspendRender.h"

#include <functional>

#include "engine/configs/StageConstants.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/common/PlayerPageHook.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/chat/ChatVo.h"
#include "runtime/app/Clipboard.h"
#include "runtime/assetpack/PackButton.h"

namespace game {

namespace {

constexpr double NAME_HEIGHT = 40;
constexpr double GAP = 15;
// Dark, on the pop-up's pale ground.
constexpr uint32_t NAME_COLOUR = 0x49200C;

}  // namespace

// The keys and value types written here are the ones showRender() reads back, so a change to
// either has to be made in both places.
void ChatSuspendRender::show(const ChatVo& line) {
    engine::RenderParams params{{"width", engine::StageConstants::stageWidth},
                                {"height", HEIGHT},
                                {"layout", std::string("bottom")},
                                {"backTouchable", true},
                                {"id", line.nId},
                                {"name", line.szName},
                                {"contents", line.szContents}};
    Suspend::showRender<ChatSuspendRender>(params);
}

ChatSuspendRender::ChatSuspendRender() : SuspendRender(engine::StageConstants::stageWidth, HEIGHT) {
    _suspendId = RENDER_ID;
}

void ChatSuspendRender::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    // A parameter that isn't found leaves its member alone: the id stays 0, the contents stay
    // empty and no name field is made.
    if (const auto* params = engine::RenderParams::from(data)) {
        if (const auto* id = params->as<uint32_t>("id")) _id = *id;
        if (const auto* text = params->as<std::string>("contents")) _contents = *text;
        if (const auto* name = params->as<std::string>("name")) {
            _name = engine::JTextField::line(renderWidth(), NAME_HEIGHT, 22, NAME_COLOUR);
            _name->setText(*name);
        }
    }
    // y runs down the column. With a name, the name stands at 15 and the buttons at 55, 120 and
    // 185, so the last ends at 235 of the 300 high pop-up. Without a name the buttons move up to
    // 15, 80 and 145.
    double y = GAP;
    if (_name) {
        _name->setHAlign(rt::HAlign::Center);
        _name->setY(y);
        addChild(_name);
        y += NAME_HEIGHT;
    }
    // Two thirds of the pop-up's width; addButton() centres what is left. At a width of 600 a
    // button is 400 wide and stands at x 100.
    const double width = renderWidth() * 2 / 3;
    addButton(std::make_shared<GreenButton>(TypeTexts::word("chat.copy"), width, BUTTON_HEIGHT), COPY, y);
    y += BUTTON_HEIGHT + GAP;
    addButton(std::make_shared<GreenButton>(TypeTexts::word("chat.lookInfo"), width, BUTTON_HEIGHT),
              LOOK_INFO, y);
    y += BUTTON_HEIGHT + GAP;
    addButton(std::make_shared<RedButton>(TypeTexts::word("chat.cannel"), width, BUTTON_HEIGHT), CANCEL, y);
    // The indices follow the order of the addButton() calls above: 0 copies, 1 looks up the
    // sender, 2 cancels. A button put in between shifts them.
    _listeners.push_back(
        _buttons[0]->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { copy(); }));
    _listeners.push_back(
        _buttons[1]->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { lookInfo(); }));
    _listeners.push_back(
        _buttons[2]->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { dispatchClose(); }));
}

std::shared_ptr<engine::JButton> ChatSuspendRender::addButton(const std::shared_ptr<engine::JButton>& button,
                                                              const char* name, double y) {
    button->setName(name);
    button->setX((renderWidth() - button->width()) / 2);
    button->setY(y);
    addChild(button);
    _buttons.push_back(button);
    return button;
}

void ChatSuspendRender::copy() {
    // The text alone: neither the sender nor any markup.
    rt::Clipboard::setText(_contents);
    HintView::hint(TypeTexts::word("chat.copyOK"));
    dispatchClose();
}

void ChatSuspendRender::lookInfo() {
    // The page is opened through a hook that may be unset; then the tap just closes the pop-up.
    if (PlayerPageHook::open) PlayerPageHook::open(_id);
    dispatchClose();
}

void ChatSuspendRender::dispose() {
    // The listeners capture this, so they go first, before the buttons they listen to and the base
    // class's own clean-up.
    _listeners.clear();
    _buttons.clear();
    _name.reset();
    SuspendRender::dispose();
}

}  // namespace game
