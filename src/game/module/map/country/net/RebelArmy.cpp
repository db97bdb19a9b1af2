/*
 * Sends the fixed rebel-army request and copies the levels of its reply into RebelArmyData, then
 * notifies the IRebelArmy observers. The store is filled before the notice, so observers find the
 * new levels there.
 */
#include "game/module/map/country/net/RebelArmy.h"

#include <memory>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/country/data/RebelArmyData.h"
#include "game/module/map/country/interfaces/IRebelArmy.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

RebelArmySendVo::RebelArmySendVo() : SendVo(Protocol::REBEL_ARMY) {}

void RebelArmySendVo::fields(SendFields& out) const {
    out.s("sAction", 1).s("sResult", 0).s("sParam", 0).s("sCount", 0);
}

void RebelArmyReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    FieldsRead fields(in);
    RebelArmyReceiveVo vo;
    fields.s("sAction", vo.sAction);
    // With only the action present, sResult stays 0 and stMsg empty, so the code below stores
    // nothing but still notifies.
    if (in.hasMore()) RebelArmyReceiveVo::levels(fields, vo);
    // A refused answer reports no levels: the store keeps what it holds.
    if (vo.sResult != 0) {
        showResultError(Protocol::REBEL_ARMY, vo.sResult, false);
        return;
    }
    RebelArmyData& store = RebelArmyData::getInstance();
    // Each level gets its own shared copy, since vo and its list end with this call.
    for (const RebelArmyVo& entry : vo.stMsg) store.update(std::make_shared<RebelArmyVo>(entry));
    InterFaceManager::getInstance().update(&IRebelArmy::updateRebelArmy);
}

}  // namespace game
