/*
 * Writes the hero act request and routes its reply by action: to a bus event that closes panels,
 * or to the capture store and the observers. A failed result stops before the body is read, so no
 * data changes.
 */
#include "game/module/hero/net/HeroAct.h"

#include "engine/core/Pools.h"
#include "game/common/ViewManager.h"
#include "game/data/datas/HeroCatchedInfoData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/hero/interfaces/IHeroAct.h"
#include "game/module/hero/interfaces/IHeroIconChange.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

using A = HeroActActionType;

HeroActSendVo::HeroActSendVo() : ActionSendVo(Protocol::HERO_ACT_INFO) {}

void HeroActSendVo::fields(SendFields& out) const {
    // The base fields must go first, because the order of these calls is the order on the wire.
    ActionSendVo::fields(out);
    out.n("nData", nData).sz("szName", szName, 32);
}

void HeroActReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::HERO_ACT_INFO, result, true);
        return;
    }
    HeroActReceiveVo vo = FieldsRead::record<HeroActReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    if (action == A::MSG_HERO_ACT_ACTION_TYPE_REVIVE || action == A::MSG_HERO_ACT_ACTION_TYPE_RECRUIT_NEW) {
        // Returns here, so `IHeroAct` is not told of a revival or a new hero.
        if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(ViewManager::REMOVE_ALL_PANEL);
        return;
    }
    // No return follows: the money is stored first, then the bounty falls through to the `else`
    // below and reaches `IHeroAct` too.
    if (action == A::MSG_HERO_ACT_ACTION_TYPE_REWARD)
        HeroCatchedInfoData::getInstance().updateMoney(vo.nData);
    auto& observers = InterFaceManager::getInstance();
    if (action == A::MSG_HERO_ACT_ACTION_TYPE_LOOKFACE_SET)
        observers.update(&IHeroIconChange::changeHeroIcon, vo.nData);
    else
        observers.update(&IHeroAct::updateAct, vo.nData);
}

}  // namespace game
