/*
 * Hooks the tutorial into two player-state readers, so that answers for its record reach
 * NoobNetLogic and battle outcomes reach NoobManager.
 */
#include "game/module/noob/net/NoobMessages.h"

#include <vector>

#include "game/core/playerstate/UserAttrExtInfo.h"
#include "game/core/playerstate/UserTmpData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerNoobMessages(MessageRegistry& registry) {
    registry.withReader<UserTmpDataReceive>(Protocol::USER_TMP_DATA, [](UserTmpDataReceive& tmpData) {
        // Keyed by the record's id, so answers to both the login's question and a save arrive in
        // applyProgress.
        tmpData.recordHooks.add(NoobNetLogic::NOOB_TMP_DATA_ID, NoobNetLogic::applyProgress);
    });
    registry.withReader<UserAttrExtInfoReceive>(
        Protocol::USER_ATTR_EXT_INFO, [](UserAttrExtInfoReceive& ext) {
            // The values are ignored; battleOver itself checks whether a battle is awaited.
            ext.actionHooks.add(UserAttrExtInfoReceive::BATTLE_OUTCOME,
                                [](const std::vector<UInt64>&) { NoobManager::getInstance().battleOver(); });
        });
}

}  // namespace game
