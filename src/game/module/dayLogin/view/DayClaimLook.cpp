/*
 * Decides the claim button's text key and whether it is enabled, comparing days first and
 * consulting the entry's state when they are equal.
 */
#include "game/module/dayLogin/view/DayClaimLook.h"

#include "engine/display/JButton.h"
#include "game/module/dayLogin/data/DayLoginData.h"

namespace game {

namespace {

constexpr uint32_t LABEL_COLOR = 0x49200C;
constexpr double LABEL_SIZE = 24;

}  // namespace

DayClaimLook DayClaimLook::ofState(uint32_t state) {
    if (state == DayLoginData::RECEIVE_STATE) return {"dayLogin.receiveAward", true};
    if (state == DayLoginData::HAS_RECEIVE_STATE) return {"dayLogin.receiveHasAward", false};
    return {"dayLogin.receiveNoAward", false};
}

DayClaimLook DayClaimLook::ofDay(uint32_t dayId, const DataLoginVo* entry) {
    if (!entry) return {"dayLogin.receiveAward", true};
    // With the entry at day 3, day 4 is not yet claimable, day 2 counts as claimed, and day 3 goes
    // on to ofState.
    if (dayId > entry->dayCount) return {"dayLogin.receiveNoAward", false};
    if (dayId < entry->dayCount) return {"dayLogin.receiveHasAward", false};
    return ofState(entry->state);
}

void DayClaimLook::styleLabel(engine::JButton& button) {
    rt::PackTextStyle style = button.labelStyle();
    style.color = LABEL_COLOR;
    style.fontSize = LABEL_SIZE;
    style.bold = true;
    button.setLabelStyle(style);
}

}  // namespace game
