/*
 * Turns sign-in records into wire fields and applies the replies to the shared DayLoginData store.
 * A state reply replaces the stored entries, while a claim reply changes the state of an entry
 * already held. Milestones are matched by their day's position in the configured list, so reading
 * and marking both depend on that list. The views are told after the store has been changed, so
 * they read the new values.
 */
#include "game/module/dayLogin/net/DayLogin.h"

#include <memory>
#include <vector>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/interfaces/IDayLogin.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

// The milestone entry of that place in the milestone days (first, second, third).
std::shared_ptr<DataLoginVo>* milestone(size_t place) {
    DayLoginData& store = DayLoginData::getInstance();
    // The order must follow the ascending milestone days: with days 7, 15 and 30, day 15 is place
    // 1 and lands in dayData15. A place past the third gives null.
    std::shared_ptr<DataLoginVo>* slots[] = {&store.dayDataUp7, &store.dayData15, &store.dayData30};
    return place < std::size(slots) ? slots[place] : nullptr;
}

}  // namespace

DayLoginSendVo::DayLoginSendVo() : SendVo(Protocol::DAY_LOGIN) {}

void DayLoginSendVo::fields(SendFields& out) const {
    out.s("action", action).s("sResult", 0).n("totalDay", 0).n("nData1", nData1).s("sData1", sData1);
    out.s("sCount", 0);
}

void DayLoginReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Runs before the result is checked, so a refused claim also frees the claim buttons.
    if (action == DayLoginAcitonType::GET_AWARD)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::DAY_LOGIN);
    // A refused answer changes nothing: a refused claim must not mark its entry claimed.
    if (result != 0 && result != 2 && result != 3) {
        showResultError(Protocol::DAY_LOGIN, result, true);
        return;
    }
    DayLoginReceveVo vo;
    vo.acton = action;
    FieldsRead fields(in);
    DayLoginReceveVo::head(fields, vo);
    // A claim's answer carries the kind claimed and no entries.
    if (action == DayLoginAcitonType::QUERY) DayLoginReceveVo::entries(fields, vo);

    DayLoginData& store = DayLoginData::getInstance();
    store.totalDay = vo.totalDay;
    if (action == DayLoginAcitonType::QUERY) {
        const std::vector<uint32_t>& days = DayLoginLogic::getType2DayLogin();
        for (const DataLoginVo& entry : vo.stData) {
            if (entry.type != DataLoginVo::TYPE_MILESTONE) {
                store.dayData7 = std::make_shared<DataLoginVo>(entry);
                continue;
            }
            // Bounded by 3 as well as by the list, because milestone() has three slots and its
            // result is dereferenced unchecked.
            for (size_t place = 0; place < days.size() && place < 3; ++place) {
                if (days[place] != entry.dayCount) continue;
                *milestone(place) = std::make_shared<DataLoginVo>(entry);
                break;
            }
        }
    } else if (!markClaimed(vo.sData1)) {
        return;
    }
    // Result 2 passes the check above and its data is stored, but the views are not told.
    if (result == 0 || result == 3) InterFaceManager::getInstance().update(&IDayLogin::updateDayLogin);
}

bool DayLoginReceive::markClaimed(uint32_t claimedKind) {
    DayLoginData& store = DayLoginData::getInstance();
    if (claimedKind == DataLoginVo::TYPE_CYCLE) {
        // A claim answered before any state reply has no cycle entry to mark.
        if (!store.dayData7) return false;
        store.dayData7->state = DayLoginData::HAS_RECEIVE_STATE;
        return true;
    }
    // The reply does not name the milestone: the day remembered as the claim was sent does.
    const std::vector<uint32_t>& days = DayLoginLogic::getType2DayLogin();
    for (size_t place : {size_t{1}, size_t{2}, size_t{0}}) {
        if (place >= days.size() || days[place] != store.receiveCount) continue;
        std::shared_ptr<DataLoginVo>& entry = *milestone(place);
        if (!entry) return false;
        entry->state = DayLoginData::HAS_RECEIVE_STATE;
        return true;
    }
    // No milestone has the remembered day: nothing is marked, yet the caller still goes on to the
    // views.
    return true;
}

}  // namespace game
