/*
 * Stacks one button for each entry of a fixed action table and puts a cancel button at the foot.
 * showRender takes the room, the member and the member's role from the parameters, and the role
 * decides through the disabledFor bits which buttons are enabled. A tap passes through run, which
 * sends the request and closes the pop-up without waiting for an answer.
 */
#include "game/module/chat/view/manage/MemberSuspendRender.h"

#include "engine/display/RenderParams.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/chat/logic/ChatNetLogic.h"

namespace game {

namespace {

constexpr double BUTTON_HEIGHT = 50, GAP = 10;

// Sets bit n for each role n: {1, 2, 5} gives 2 + 4 + 32 = 38. Roles must stay below 32 to fit the
// shift.
constexpr uint32_t roles(std::initializer_list<uint32_t> list) {
    uint32_t bits = 0;
    for (uint32_t role : list) bits |= 1u << role;
    return bits;
}

}  // namespace

const std::array<MemberSuspendRender::Action, 5>& MemberSuspendRender::actions() {
    // Static, because the button listeners keep pointers to these entries.
    static const std::array<Action, 5> table{{
        {"chat.setMan1", 2, roles({1, 2, 5})},
        {"chat.setMan2", 3, roles({1, 3, 5})},
        {"chat.setMan3", 4, roles({1, 4})},
        {"chat.setMan4", 5, roles({1, 5})},
        {"chat.kict", KICK, roles({1})},
    }};
    return table;
}

// Shifting by 32 or more is undefined, so the range test must come first; such an identity counts
// as enabled. For role 4 and the mask of {1, 4}, 18 & 16 is not zero, so the button is disabled.
bool MemberSuspendRender::enabledFor(const Action& action, uint32_t memberIdentity) {
    return memberIdentity >= 32 || (action.disabledFor & (1u << memberIdentity)) == 0;
}

MemberSuspendRender::MemberSuspendRender() : SuspendRender(640, HEIGHT) {
    _suspendId = "MemberSuspendRender";
}

MemberSuspendRender::~MemberSuspendRender() = default;

void MemberSuspendRender::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    const auto* params = std::any_cast<engine::RenderParams>(&data);
    if (params) {
        _roomId = uint32_t(params->number("roomId"));
        _playId = uint32_t(params->number("playId"));
        _idy = uint32_t(params->number("idy"));
    }
    // In a rect 600 wide the buttons are 400 wide and start 100 from its left edge.
    const double width = viewRectWidth() * 2 / 3;
    const double x = viewRectX() + (viewRectWidth() - width) / 2;
    double y = viewRectY() + GAP;
    for (const Action& action : actions()) {
        auto button = std::make_shared<GreenButton>(TypeTexts::word(action.text), width, BUTTON_HEIGHT);
        button->setName(action.text);
        button->setX(x);
        button->setY(y);
        button->setEnabled(enabledFor(action, _idy));
        addChild(button);
        const Action* chosen = &action;
        _listeners.emplace_back(button->addEventListener(rt::PackButton::TRIGGERED,
                                                         [this, chosen](rt::Event&) { run(*chosen); }));
        _buttons.push_back(button);
        y += BUTTON_HEIGHT + GAP;
    }
    _cancel = std::make_shared<RedButton>(TypeTexts::word("chat.cannel"), width, BUTTON_HEIGHT);
    _cancel->setName("chat.cannel");
    _cancel->setX(x);
    // Measured from the bottom, apart from the stack above, which ends 10 + 5 * 50 + 4 * 10 = 300
    // below the top. A rect lower than 360 would make them overlap.
    _cancel->setY(viewRectY() + viewRectHeight() - BUTTON_HEIGHT - GAP);
    addChild(_cancel);
    _listeners.emplace_back(
        _cancel->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { dispatchClose(); }));
}

void MemberSuspendRender::run(const Action& action) {
    if (!enabledFor(action, _idy)) return;
    // KICK is 0, which no role entry uses, so one field can tell the kick from a role to give.
    if (action.identity == KICK)
        ChatNetLogic::kickRoom(_roomId, _playId);
    else
        ChatNetLogic::setIdentity(_roomId, _playId, action.identity);
    dispatchClose();
}

void MemberSuspendRender::dispose() {
    _listeners.clear();
    _buttons.clear();
    _cancel.reset();
    SuspendRender::dispose();
}

}  // namespace game
