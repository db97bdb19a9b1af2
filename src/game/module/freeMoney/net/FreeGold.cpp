/*
 * Writes the free-gold request and turns its reply into changes of the shared FreeGoldData. An
 * accepted reply files its goals, settles a claim and then notifies the views, which read the
 * goals back from that store, so the store must be complete before the notification.
 */
#include "game/module/freeMoney/net/FreeGold.h"

#include "game/data/type/FreeGoldType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/freeMoney/data/FreeGoldData.h"
#include "game/module/freeMoney/interfaces/IFreeGold.h"
#include "game/module/freeMoney/interfaces/IFreeGoldClaim.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

FreeGoldSendVo::FreeGoldSendVo() : ActionSendVo(Protocol::FREE_GOLD) {}

void FreeGoldSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nData1", nData1).s("sData1", sData1).s("sCount", sCount);
}

void FreeGoldReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::FREE_GOLD, result, true);
        // A refused claim gives its button back; the goals stay as they were.
        if (action == FreeGoldType::MSG_GAME_FREE_VAS_ACTION_GET) {
            FreeGoldData::getInstance().claimsAnswered();
            InterFaceManager::getInstance().update(&IFreeGoldClaim::updateFreeGoldClaim);
        }
        // Leaves before the body is read, so no goal is filed from a refused reply.
        return;
    }
    FreeGoldReceiveVo vo = FieldsRead::record<FreeGoldReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    vo.sCount = static_cast<uint32_t>(vo.stMsg.size());
    FreeGoldData& store = FreeGoldData::getInstance();
    for (const auto& goal : vo.stMsg) store.update(goal);
    if (action == FreeGoldType::MSG_GAME_FREE_VAS_ACTION_GET) {
        store.claimsAnswered();
        // Runs after the list has been filed, so the taken state wins over whatever state the same
        // reply carried for that goal. A type the store doesn't hold gives null and is passed
        // over.
        if (auto claimed = store.getOne(vo.sData1)) claimed->sState = FreeGoldVo::STATE_TAKEN;
    }
    InterFaceManager::getInstance().update(&IFreeGold::updateFreeGold);
}

}  // namespace game
