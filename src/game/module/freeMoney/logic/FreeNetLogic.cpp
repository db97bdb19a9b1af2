/*
 * Sends the free-gold requests. Each method fills a message and hands it to the send manager
 * without waiting, so no result is returned here.
 */
#include "game/module/freeMoney/logic/FreeNetLogic.h"

#include "game/core/playerstate/SmallAction.h"
#include "game/data/type/FreeGoldType.h"
#include "game/module/freeMoney/data/FreeGoldData.h"
#include "game/module/freeMoney/net/FreeGold.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void FreeNetLogic::requstAward() {
    SmallActionSendVo vo;
    vo.sAction = 10;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void FreeNetLogic::queryAward() {
    FreeGoldSendVo vo;
    vo.sAction = FreeGoldType::MSG_GAME_FREE_VAS_ACTION_QUERY;
    SendActionManager::getInstance().sendMsgVo(vo);
}

// Asks for the reward of one goal, named by its type in sData1.
void FreeNetLogic::requstAward4(uint32_t goalType) {
    FreeGoldSendVo vo;
    vo.sAction = FreeGoldType::MSG_GAME_FREE_VAS_ACTION_GET;
    vo.sData1 = goalType;
    // Marked before sending, so the goal already counts as claiming when an answer arrives;
    // claimsAnswered lifts the mark.
    FreeGoldData::getInstance().claimSent(goalType);
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
