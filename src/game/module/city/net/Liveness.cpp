/*
 * Sends liveness requests and stores the points, state and records of the replies before telling
 * the views. A failed reply leaves the store untouched.
 */
#include "game/module/city/net/Liveness.h"

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/datas/LivenessData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/city/interfaces/ILiveness.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

LivenessSendVo::LivenessSendVo() : SendVo(Protocol::LIVENESS) {}

void LivenessSendVo::fields(SendFields& out) const {
    // Only the action and the index come from the sender; the other words are fixed at 0.
    out.s("sAction", sAction).s("sResult", 0).n("nCurLiveness", 0).n("nState", 0).n("index", index);
    out.n("nParam2", 0).s("sParam1", 0).s("sCount", 0);
}

void LivenessReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Released before the result check, so a refused award also frees the button.
    if (action == LivenessActionType::MSG_LIVENESS_ACTION_GET_AWARD)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::LIVENESS);
    if (result != 0) {
        showResultError(Protocol::LIVENESS, result, true);
        return;
    }
    LivenessReceiveVo vo = FieldsRead::record<LivenessReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    vo.sCount = static_cast<uint32_t>(vo.stMsg.size());
    LivenessData& store = LivenessData::getInstance();
    store.currentPoint = vo.nCurLiveness;
    store.stateNum = vo.nState;
    // Replies to other actions leave the stored time alone, though they do replace the points and
    // the state.
    if (action == LivenessActionType::MSG_LIVENESS_ACTION_QUERY) store.lastTime = vo.nParam1;
    // Records are merged one by one, after the totals and before the views are told, so the views
    // see both together.
    for (const auto& record : vo.stMsg) store.updateLiveness(record);
    InterFaceManager::getInstance().update(&ILiveness::updateLiveness);
}

}  // namespace game
