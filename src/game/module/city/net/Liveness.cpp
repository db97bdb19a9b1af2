#include "game/module/city/net/Liveness.h"

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/datas/LivenessData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/city/interfaces/ILiveness.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

LivenessSendVo::LivenessSendVo() : SendVo(Protocol::LIVENESS) {}

void LivenessSendVo::fields(SendFields& out) const {
    out.s("sAction", sAction).s("sResult", 0).n("nCurLiveness", 0).n("nState", 0).n("index", index);
    out.n("nParam2", 0).s("sParam1", 0).s("sCount", 0);
}

LivenessReceiveVo::LivenessReceiveVo() : ReceiveVo(Protocol::LIVENESS) {}

LivenessReceiveVo LivenessReceive::decodeLiveness(uint16_t action, uint16_t result, WireReader& in) {
    LivenessReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    vo.nCurLiveness = in.u32();
    vo.nState = in.u32();
    vo.nParam1 = in.u32();
    vo.nParam2 = in.u32();
    vo.sParam1 = in.u16();
    vo.sCount = in.countU16(RECORD_SIZE);
    vo.stMsg.reserve(vo.sCount);  // bounded by the bytes left
    for (uint32_t i = 0; i < vo.sCount; ++i) {
        auto record = std::make_shared<LivenessVo>();
        record->livenessTypeID = in.u32();
        record->nCount = in.u32();
        record->nParam = in.u32();
        vo.stMsg.push_back(record);
    }
    return vo;
}

void LivenessReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (action == LivenessActionType::MSG_LIVENESS_ACTION_GET_AWARD)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::LIVENESS);
    if (result != 0) {
        showResultError(Protocol::LIVENESS, result, true);
        return;
    }
    const LivenessReceiveVo vo = decodeLiveness(action, result, in);
    LivenessData& store = LivenessData::getInstance();
    store.currentPoint = vo.nCurLiveness;
    store.stateNum = vo.nState;
    if (action == LivenessActionType::MSG_LIVENESS_ACTION_QUERY) store.lastTime = vo.nParam1;
    for (const auto& record : vo.stMsg) store.updateLiveness(record);
    InterFaceManager::getInstance().update(&ILiveness::updateLiveness);
}

}  // namespace game
