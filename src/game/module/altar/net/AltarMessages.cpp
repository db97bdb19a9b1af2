/*
 * Hooks the altar's action into the reader of the shared small-action message, so that its reply
 * is stored and then passed on to every registered IAltar.
 */
#include "game/module/altar/net/AltarMessages.h"

#include "game/common/AltarLogic.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/altar/interfaces/IAltar.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerAltarMessages(MessageRegistry& registry) {
    registry.withReader<SmallActionReceive>(Protocol::SMALL_ACTION, [](SmallActionReceive& smallAction) {
        smallAction.actionHooks.add(
            SmallActionType::MSG_SMALL_ACTION_HERO_KILL_AWARD, [](const SmallActionReceiveVo& vo) {
                // Stored before the announcement, so a listener that asks AltarLogic already finds
                // the new times.
                AltarLogic::getInstance().setTimes(vo.nParam);
                InterFaceManager::getInstance().update(&IAltar::updateAltar, vo.nParam);
            });
    });
}

}  // namespace game
