#include "game/module/pay/net/PayDirect.h"

#include <memory>
#include <vector>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/pay/data/PayDirectData.h"
#include "game/module/pay/interfaces/IPayDirect.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

using A = PayDirectActionType;

PayDirectVo decodeTier(WireReader& in) {
    PayDirectVo tier;
    tier.idPay = in.u32();
    tier.nPrice = in.u32();
    tier.nVas = in.u32();
    tier.nAwardVas = in.u32();
    tier.nFirstPayAward = in.u32();
    tier.nBoughtCount = in.u32();
    tier.nAllianceGiftType = in.u32();
    tier.nMaxBuyCount = in.u32();
    tier.nStartTime = in.u32();
    tier.nEndTime = in.u32();
    tier.nGiftCount = in.u32();
    return tier;
}

}  // namespace

PayDirectSendVo::PayDirectSendVo() : ActionSendVo(Protocol::PAY_DIRECT) {}

void PayDirectSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nData1", nData1).s("sData", sData).s("sCount", sCount);
}

PayDirectReceiveVo::PayDirectReceiveVo() : ReceiveVo(Protocol::PAY_DIRECT) {}

void PayDirectReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0 && result != 2 && result != 3) {
        showResultError(Protocol::PAY_DIRECT, result, true);
        return;
    }
    PayDirectReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    vo.nData1 = in.u32();
    vo.sData = in.u16();
    vo.sCount = in.countU16(TIER_SIZE);
    std::vector<PayDirectVo> tiers;
    tiers.reserve(vo.sCount);  // bounded by the bytes left
    for (uint32_t i = 0; i < vo.sCount; ++i) tiers.push_back(decodeTier(in));

    PayDirectData& store = PayDirectData::getInstance();
    for (const PayDirectVo& tier : tiers) {
        std::shared_ptr<PayDirectVo> held = store.getOnePayVo(tier.idPay);
        if (!held) held = std::make_shared<PayDirectVo>();
        *held = tier;
        switch (action) {
            case A::MSG_GAME_PAY_DIRECT_ACTION_QUERY:
                store.initCheckBo = true;
                if (result != 3) store.updatePayId(held);
                break;
            case A::MSG_GAME_PAY_DIRECT_ACTION_START:
            case A::MSG_GAME_PAY_DIRECT_ACTION_ADD:
            case A::MSG_GAME_PAY_DIRECT_ACTION_PAY:
                store.updatePayId(held);
                break;
            case A::MSG_GAME_PAY_DIRECT_ACTION_DEL:
                store.removeOne(*held);
                break;
            default:
                break;
        }
    }
    if (result == 0 || result == 3) InterFaceManager::getInstance().update(&IPayDirect::updatePayDirect);
}

}  // namespace game
