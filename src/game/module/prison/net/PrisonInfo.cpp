/*
 * Writes the prison request and applies the replies to PrisonInfoData, then tells the views
 * through bus events and the IPrison observers. A list may span several frames; the store's
 * needClear flag carries over between them and marks whether the next frame starts a new list. The
 * store is changed before the events go out, so listeners read the new state.
 */
#include "game/module/prison/net/PrisonInfo.h"

#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/data/datas/PrisonInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/prison/interfaces/IPrison.h"
#include "game/module/prison/logic/PrisonEvents.h"
#include "game/module/prison/view/PrisonItemMediator.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

using A = PrisonInfoVoType;

// A refused result ends the reply before its body is read.
bool accepted(uint16_t result) {
    return result == 0 || result == 2 || result == 3;
}

void fire(const char* type, std::any data = {}) {
    // Without a bus the event is dropped.
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

}  // namespace

PrisonInfoVo::PrisonInfoVo() : SendVo(Protocol::PRISON_INFO) {}

void PrisonInfoVo::fields(SendFields& out) const {
    // The order and widths are the wire layout: 2 + 2 + 8 + 4 bytes make 16, so the 32-bit action
    // goes out as a short.
    out.s("action", action).s("sResult", sResult).i64("i64Data", i64Data).n("nCount", nCount);
}

PrisonInfoReceiveVo PrisonInfoReceive::decode(uint16_t action, uint16_t result, WireReader& in) {
    // The header has been read already; the reader stands at the body, and the two header values
    // are copied in afterwards.
    auto vo = FieldsRead::record<PrisonInfoReceiveVo>(in);
    vo.action = action;
    vo.sResult = result;
    return vo;
}

void PrisonInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // A release or an execution waits for its answer, whatever its result.
    if (action == A::MSG_USER_PRISON_ACTION_EXECUTE || action == A::MSG_USER_PRISON_ACTION_RELEASE)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::PRISON);
    if (!accepted(result)) {
        showResultError(Protocol::PRISON_INFO, result, true);
        return;
    }
    const PrisonInfoReceiveVo vo = decode(action, result, in);
    PrisonInfoData& prison = PrisonInfoData::getInstance();
    auto& observers = InterFaceManager::getInstance();
    const std::string prisoner = vo.i64Data.toString();
    if (action == A::MSG_USER_PRISON_ACTION_EXECUTE || action == A::MSG_USER_PRISON_ACTION_RELEASE) {
        const bool executed = action == A::MSG_USER_PRISON_ACTION_EXECUTE;
        executed ? prison.killPrison(prisoner) : prison.DiposePrison(prisoner);
        fire(executed ? PrisonEvents::KILLPRISON : PrisonEvents::DISPOSEPRISON);
        fire(PrisonEvents::OWNER_POSEPRISON);
        observers.update(&IPrison::update);
        // A release leaves needClear as it was; an execution goes on to the completion step below.
        if (!executed) return;
    }
    if (action == A::MSG_USER_PRISON_ACTION_QUERY) {
        // With frames of results 2, 2 and 3, the first clears the list, the next two add to it,
        // and the last raises the flag again.
        if (prison.needClear) prison.removePrisonList();
        fire(ViewManager::REMOVE_PANEL, PanelClass::of<PrisonItemMediator>());
        prison.needClear = false;
    } else if (action == A::MSG_USER_PRISON_ACTION_QUERY_LIST) {
        if (prison.needClear) prison.removeList();
        prison.needClear = false;
    }
    for (const PrisonerDataVo& entry : vo.list) {
        // Records are looked up by the decimal text of their id, so a repeated prisoner overwrites
        // the held record and holders of that pointer see the new values.
        PrisonInfoData::Prisoner held = prison.getPrisonVo(entry.i64PrisonerID.toString());
        if (!held) held = std::make_shared<PrisonerDataVo>();
        *held = entry;  // a held record is changed in place
        if (action == A::MSG_USER_PRISON_ACTION_QUERY || action == A::MSG_USER_PRISON_ACTION_UPDATE)
            prison.updateAddPrison(held);
        else if (action == A::MSG_USER_PRISON_ACTION_QUERY_LIST)
            prison.updateQueryPrison(held);
    }
    // Result 2 stops short of this: observers wait for the whole list. An empty list with result 0
    // still reaches them.
    if (result == 0 || result == 3) {
        if (action != A::MSG_USER_PRISON_ACTION_QUERY_LIST)
            fire(PrisonEvents::OWNER_POSEPRISON);
        else
            ++prison.queriedAnswers;
        observers.update(&IPrison::update);
        prison.needClear = true;
    }
}

}  // namespace game
