/*
 * Builds the form that creates a room or joins one, and sends the request when the confirm button
 * is tapped. initilize puts up only the back ribbon; setType then fixes the mode, writes the
 * ribbon's title and stacks the input blocks with the button beneath, so it needs the ribbon to
 * exist already. Typing runs onChange, which refreshes the counters and switches the button, and a
 * tap runs onConfirm, which checks the texts before ChatNetLogic gets them. In join mode _welcome
 * stays null, so code that uses it first looks at that pointer or at _type.
 */
#include "game/module/chat/view/room/ChatCreateRoomPage.h"

#include <algorithm>

#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/utils/StringUtils.h"
#include "game/utils/WordUtils.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"

namespace game {

namespace {

constexpr double SIDE = 20;
constexpr double NAME_HEIGHT = 60, WELCOME_HEIGHT = 260, MIN_WELCOME_HEIGHT = 90;
// The welcome block's heading, line and counter above its input.
constexpr double HEADING_SPACE = 30 + 4 + 6 + 30;
constexpr double BUTTON_WIDTH = 200, BUTTON_HEIGHT = 60;

// Empty after trimming, or a listed word; a name must also be a name, while
// a welcome is a sentence that may hold spaces and commas.
bool refused(const std::string& text, bool asName) {
    // The trimmed copy serves only the test for emptiness; the request carries the text as it was
    // typed.
    return StringUtils::trim(text).empty() || !WordUtils::isTextOK(text, asName);
}

}  // namespace

ChatCreateRoomPage::ChatCreateRoomPage(HideFunction hide, double viewWidth, double viewHeight)
    : engine::ViewBaseSkin(viewWidth, viewHeight), _hide(std::move(hide)) {}

void ChatCreateRoomPage::initilize() {
    _ribbon = ChatPageParts::ribbon(_viewWidth, "", [this] {
        // A copy: the panel disposes the page while it runs.
        if (auto hide = _hide) hide(std::any(std::string("tap")));
    });
    addChild(_ribbon.view);
}

// Stacks a heading, a line, a counter and an input from y downward and returns the input's bottom
// edge, so that blocks can be chained. The counter and the input go out through the reference
// parameters. A heading 30 high at y = 100 puts the line at 134, the counter at 140 and an input
// of 60 at 170, and returns 230.
double ChatCreateRoomPage::block(double y, const std::string& heading, bool html, int maxChars,
                                 double inputHeight, std::shared_ptr<engine::JTextField>& counter,
                                 std::shared_ptr<rt::TextInput>& input) {
    const double width = _viewWidth - 2 * SIDE;
    auto title = ChatPageParts::text(width, html ? 56 : 30, 20);
    title->setWordWrap(true);
    if (html)
        title->setHtmlText(heading);
    else
        title->setText(heading);
    title->setX(SIDE);
    title->setY(y);
    addChild(title);
    y += title->height() + 4;
    auto line = std::make_shared<Jline>(width);
    line->setX(SIDE);
    line->setY(y);
    line->setTouchable(false);
    addChild(line);
    y += 6;
    counter = ChatPageParts::text(width, 28, 20);
    counter->setHAlign(rt::HAlign::Right);
    counter->setX(SIDE);
    counter->setY(y);
    counter->setText(ChatPageParts::leftText(maxChars));
    addChild(counter);
    y += 30;
    input = ChatPageParts::input(width, inputHeight, maxChars);
    input->setX(SIDE);
    input->setY(y);
    addChild(input);
    _listeners.emplace_back(
        input->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { onChange(); }));
    return y + inputHeight;
}

void ChatCreateRoomPage::setType(uint32_t index) {
    // The mode can be set once: a second pass would lay another set of blocks over the first. An
    // unknown index leaves the page without a mode, so a later valid call still works.
    if (_type != 0 || (index != CREATE && index != JOIN)) return;
    _type = index;
    _ribbon.title->setText(TypeTexts::word(index == CREATE ? "chat.createRoom" : "chat.joinRoom"));
    const std::string explanation = TypeTexts::word("chat.chooes") + "<br>" + TypeTexts::word("chat.chooes2");
    double y = ChatPageParts::RIBBON_HEIGHT + 10;
    y = block(y, explanation, true, MAX_NAME, NAME_HEIGHT, _nameCounter, _name);
    _name->setName(NAME_INPUT);
    if (index == CREATE) {
        // The welcome input gives up height on short screens so that the button stays on them.
        const double room = _viewHeight - y - 20 - HEADING_SPACE - BUTTON_HEIGHT - 20;
        // With y = 200 after the name block, a view 600 high leaves 600 - 200 - 20 - 70 - 60 - 20
        // = 230 for the input; one 400 high leaves 30, which is raised to 90. A view height of 0,
        // the constructor's default, sets no limit and gives 260.
        const double welcomeHeight =
            _viewHeight > 0 ? std::clamp(room, MIN_WELCOME_HEIGHT, WELCOME_HEIGHT) : WELCOME_HEIGHT;
        y = block(y + 20, TypeTexts::word("chat.newPlayer"), false, MAX_WELCOME, welcomeHeight,
                  _welcomeCounter, _welcome);
        _welcome->setName(WELCOME_INPUT);
    }
    _confirm = std::make_shared<GreenButton>(TypeTexts::word("chat.comp"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _confirm->setName(CONFIRM_BUTTON);
    _confirm->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    _confirm->setCdFlag(CdFlag::ROOM);
    _confirm->setX((_viewWidth - BUTTON_WIDTH) / 2);
    _confirm->setY(y + 10);
    _confirm->setEnabled(false);
    addChild(_confirm);
    _listeners.emplace_back(
        _confirm->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onConfirm(); }));
}

void ChatCreateRoomPage::onChange() {
    // A change that arrives before setType has made the button, or after dispose, is ignored.
    if (!_name || !_confirm) return;
    _nameCounter->setText(ChatPageParts::leftText(MAX_NAME - _name->length()));
    if (_welcome) _welcomeCounter->setText(ChatPageParts::leftText(MAX_WELCOME - _welcome->length()));
    // Only the length counts here, so a name made of spaces enables the button and is turned down
    // later by refused.
    _confirm->setEnabled(_name->length() > 0 && (!_welcome || _welcome->length() > 0));
}

void ChatCreateRoomPage::onConfirm() {
    // This method is public and can run without a tap, so the button's state is tested here too.
    if (!_name || !_confirm || !_confirm->enabled()) return;
    const std::string name = _name->text();
    if (refused(name, true)) {
        HintView::hint(NAME_REFUSED);
        return;
    }
    if (_type == CREATE) {
        const std::string welcome = _welcome->text();
        if (refused(welcome, false)) {
            HintView::hint(WELCOME_REFUSED);
            return;
        }
        ChatNetLogic::createRoom(name, welcome);
        // The cooldown is started only after a request has gone out; a refused text returns before
        // this call.
        engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::ROOM);
        return;
    }
    if (ChatData::getInstance().isJoin(name)) {
        engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word("chat.error4"),
                             engine::JAlert::OK);
        return;
    }
    ChatNetLogic::joinRoom(name);
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::ROOM);
}

void ChatCreateRoomPage::dispose() {
    _hide = nullptr;
    // The listeners' lambdas hold this, so they are dropped before the controls are released.
    _listeners.clear();
    _ribbon.dispose();
    _name.reset();
    _welcome.reset();
    _confirm.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
