/*
 * Sends the five-number query and files its reply in the shared GodWeaponData. The open time and
 * state are overwritten by each reply, the entries are merged one by one, and the views are told
 * last, when the store is complete.
 */
#include "game/module/more/net/TopEffect.h"

#include "game/data/datas/GodWeaponData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/more/interfaces/IGodWeapon.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

TopEffectSendVo::TopEffectSendVo() : ActionSendVo(Protocol::TOP_EFFECT) {}

void TopEffectSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nLeftTime", nLeftTime).n("nState", nState).n("nParam1", nParam1).n("nParam2", nParam2);
    out.n("nNum", nNum);
}

void TopEffectReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    TopEffectReceiveVo vo = FieldsRead::record<TopEffectReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    // The record's own reader leaves nNum at 0, so the count is taken from the list just read.
    vo.nNum = static_cast<uint32_t>(vo.stInfo.size());
    GodWeaponData& store = GodWeaponData::getInstance();
    store.nOpenTime = vo.nOpenTime;
    store.nState = vo.nState;
    for (const auto& entry : vo.stInfo) store.update(entry);
    InterFaceManager::getInstance().update(&IGodWeapon::updateGodWeapon);
}

}  // namespace game
