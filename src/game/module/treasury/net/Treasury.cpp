/*
 * Writes the bank request and applies bank replies. A reply's investment is stored in TreasuryData
 * first, then the Itreasury views are told, and last the events go out, so listeners find the new
 * state already in place.
 */
#include "game/module/treasury/net/Treasury.h"

#include "engine/core/Pools.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/data/datas/TreasuryData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/treasury/interfaces/Itreasury.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

TreasurySendVo::TreasurySendVo() : ActionSendVo(Protocol::BANK_INFO) {}

void TreasurySendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("idData", idData).n("nData", nData).n("nCount", nCount);
}

void TreasuryReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // A deposit or take-out waits for its answer, whatever its result.
    if (action > TreasuryActionType::QUERY)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::BANK);
    // The header values are unsigned on the wire but are judged as signed here: 0xFFFF counts as
    // -1.
    const auto signedAction = static_cast<int16_t>(action);
    // Only a positive signed result is a refusal; the store then keeps its old investment and no
    // view is told.
    if (static_cast<int16_t>(result) > 0) {
        // A refused deposit or take-out tells the player why; a refused query is only traced.
        showResultError(Protocol::BANK_INFO, result,
                        signedAction > static_cast<int32_t>(TreasuryActionType::QUERY));
        return;
    }
    TreasuryReceiveVo vo = FieldsRead::record<TreasuryReceiveVo>(in);
    vo.sAction = signedAction;
    vo.sResult = static_cast<int16_t>(result);
    vo.nCount = static_cast<int32_t>(vo.TreasuryList.size());
    // The last entry of the list is taken as the current investment. An empty list stores null,
    // which clears the one held before.
    TreasuryData::getInstance().Data(vo.TreasuryList.empty() ? nullptr : vo.TreasuryList.back());
    InterFaceManager::getInstance().update(&Itreasury::update);
    auto bus = engine::Pools::eventDispatcher;
    // Without a dispatcher only the events are dropped; the store and the views are already up to
    // date.
    if (!bus) return;
    // An accepted deposit or take-out closes the named panel before the state event goes out. A
    // query leaves that panel open and sends only the state event.
    if (vo.sAction > static_cast<int32_t>(TreasuryActionType::QUERY))
        bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                               PanelClass::named("game::FundDefailMediator"));
    bus->dispatchEventWith(EventType::TREASURY_STATE);
}

}  // namespace game
