/*
 * Passes three kinds of small-action message through one handler, which writes them into
 * StationData. For two of them it then calls the registered IStation views, so the store already
 * holds the new values when they refresh.
 */
#include "game/module/mainUI/net/MainUIMessages.h"

#include "game/core/playerstate/SmallAction.h"
#include "game/data/datas/StationData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/general/interfaces/IStation.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

namespace {

using T = SmallActionType;

void station(const SmallActionReceiveVo& vo) {
    const std::vector<uint32_t>& p = vo.nParam;
    // This action's parameters leave out the first argument, so 1 is passed for it: parameters 5
    // and 9 give setStation(1, 5, 9).
    if (vo.sAction == T::MSG_SMALL_ACTION_WARRIOR_HOLD_ON) {
        StationData::setStation(1, p[0], p[1]);
    } else {
        StationData::setStation(p[0], p[1], p[2]);
    }
    // The answer to the query is only kept; the views read it when they open.
    if (vo.sAction != T::MSG_SMALL_ACTION_WARRIOR_HOLD_ON_QUERY)
        InterFaceManager::getInstance().update(&IStation::updateState);
}

}  // namespace

void registerMainUIMessages(MessageRegistry& registry) {
    registry.withReader<SmallActionReceive>(Protocol::SMALL_ACTION, [](SmallActionReceive& smallAction) {
        for (uint32_t action :
             {T::MSG_SMALL_ACTION_WARRIOR_HOLD_ON_QUERY, T::MSG_SMALL_ACTION_WARRIOR_HOLD_ON,
              T::MSG_SMALL_ACTION_WARRIOR_HOLD_ON_UPDATE})
            smallAction.actionHooks.add(action, station);
    });
}

}  // namespace game
