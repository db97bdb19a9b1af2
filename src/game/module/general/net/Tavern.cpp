/*
 * Turns a recruit reply into shared state and one notification to the screen. For an accepted
 * reply `body` decodes the fields, copies them into the `TavernData` singleton and notifies last,
 * so observers find the new values in the store. A refused reply leaves the store as it was.
 */
#include "game/module/general/net/Tavern.h"

#include <memory>
#include <optional>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/datas/TavernData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/general/interfaces/IGymnons.h"
#include "game/module/general/interfaces/IGymnons2.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

using A = TavernActionType;

bool isQuery(uint32_t action) {
    return action == A::MSG_GAME_TAVERN_ACTION_QUERY || action == A::MSG_GAME_TAVERN_ACTION_QUERY_NEW;
}

}  // namespace

TavernSendVo::TavernSendVo() : ActionSendVo(Protocol::TAVERN) {}

void TavernSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nLastRefreshTime", nLastRefreshTime).n("nNextRefreshTime", nNextRefreshTime).n("nData1", nData1);
    out.s("sData1", sData1).s("sCount", sCount);
}

// Action and result come from the header already read, so the field list leaves them out and they
// are copied in here.
TavernReceiveVo TavernReceive::decode(uint16_t action, uint16_t result, WireReader& in) {
    auto vo = FieldsRead::record<TavernReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    return vo;
}

void TavernReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Released before the body is read: a reply cut short still answers the request.
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::RECRUIT);
    // A refused reply is not read further.
    std::optional<TavernReceiveVo> vo;
    if (result == 0) vo = decode(action, result, in);
    auto& observers = InterFaceManager::getInstance();
    if (!vo) {
        showResultError(Protocol::TAVERN, result, true);
        observers.update(&IGymnons2::updateGymnons2, 0u);
        return;
    }
    TavernData& tavern = TavernData::getInstance();
    tavern.freeTime = static_cast<int32_t>(vo->nFreeTime);
    // The featured item is created once and then overwritten in place, so holders of the pointer
    // see the new values.
    if (!tavern.info) tavern.info = std::make_shared<TavernWarriorInfoVo>();
    *tavern.info = vo->pushItem;
    tavern.money1 = vo->nRecruitPrice;
    tavern.money10 = vo->nMultiRecruitPrice;
    tavern.setCounters(vo->nData1, vo->nData2);
    tavern.moneyType = vo->sData1;
    // Dropping the last pull first keeps its items from mixing with the new ones.
    tavern.clearResults();
    // This relies on the pull actions being consecutive, 2 to 7, with the queries 1 and 8 outside
    // the range.
    const bool pull =
        action >= A::MSG_GAME_TAVERN_ACTION_RECRUIT && action <= A::MSG_GAME_TAVERN_ACTION_RECRUIT_MULTI_NEW;
    if (pull)
        for (const TavernWarriorInfoVo& item : vo->items)
            tavern.add(std::make_shared<TavernWarriorInfoVo>(item));
    if (isQuery(action))
        observers.update(&IGymnons::updateGymnons);
    else if (action == A::MSG_GAME_TAVERN_ACTION_RECRUIT_MULTI ||
             action == A::MSG_GAME_TAVERN_ACTION_RECRUIT_MULTI_NEW)
        observers.update(&IGymnons2::updateGymnons2, 10u);
    else
        observers.update(&IGymnons2::updateGymnons2, 1u);
}

}  // namespace game
