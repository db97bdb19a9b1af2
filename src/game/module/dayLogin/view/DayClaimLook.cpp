#include "game/module/dayLogin/view/DayClaimLook.h"

#include "game/module/dayLogin/data/DayLoginData.h"

namespace game {

DayClaimLook DayClaimLook::ofState(uint32_t state) {
    if (state == DayLoginData::RECEIVE_STATE) return {"dayLogin.receiveAward", true};
    if (state == DayLoginData::HAS_RECEIVE_STATE) return {"dayLogin.receiveHasAward", false};
    return {"dayLogin.receiveNoAward", false};
}

DayClaimLook DayClaimLook::ofDay(uint32_t dayId, const DataLoginVo* entry) {
    if (!entry) return {"dayLogin.receiveAward", true};
    if (dayId > entry->dayCount) return {"dayLogin.receiveNoAward", false};
    if (dayId < entry->dayCount) return {"dayLogin.receiveHasAward", false};
    return ofState(entry->state);
}

}  // namespace game
