/*
 * Writes the tier request and files the tier replies in PayDirectData. A reply is read whole into
 * one record, then its tiers are filed or removed one by one according to the action. The views
 * are told after the loop, so they see the store with the whole frame applied.
 */
#include "game/module/pay/net/PayDirect.h"

#include <memory>
#include <vector>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/pay/data/PayDirectData.h"
#include "game/module/pay/interfaces/IPayDirect.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

using A = PayDirectActionType;

PayDirectSendVo::PayDirectSendVo() : ActionSendVo(Protocol::PAY_DIRECT) {}

void PayDirectSendVo::fields(SendFields& out) const {
    // The base class writes its leading fields first; the order of the calls sets the order on the
    // wire.
    ActionSendVo::fields(out);
    out.n("nData1", nData1).s("sData", sData).s("sCount", sCount);
}

void PayDirectReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0 && result != 2 && result != 3) {
        showResultError(Protocol::PAY_DIRECT, result, true);
        return;
    }
    PayDirectReceiveVo vo = FieldsRead::record<PayDirectReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    vo.sCount = static_cast<uint32_t>(vo.stPay.size());

    PayDirectData& store = PayDirectData::getInstance();
    for (const PayDirectVo& tier : vo.stPay) {
        // A held tier is overwritten in place, so whoever shares the pointer sees the new values.
        std::shared_ptr<PayDirectVo> held = store.getOnePayVo(tier.idPay);
        if (!held) held = std::make_shared<PayDirectVo>();
        *held = tier;
        switch (action) {
            case A::MSG_GAME_PAY_DIRECT_ACTION_QUERY:
                store.initCheckBo = true;
                // With result 3 a new tier is not filed, though one already held has been
                // refreshed above.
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
