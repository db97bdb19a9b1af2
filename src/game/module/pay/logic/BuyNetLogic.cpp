/*
 * Fills the request records of the recharge window and hands them to SendActionManager. Nothing
 * comes back to the caller: the answers reach the stores through PayDirectReceive and
 * PayGiftReceive.
 */
#include "game/module/pay/logic/BuyNetLogic.h"

#include "game/module/pay/net/PayDirect.h"
#include "game/module/pay/net/PayGift.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

// The queries leave goalId at 0; a claim passes its goal, which travels as idData.
void sendGift(uint32_t action, uint32_t goalId = 0) {
    PayGiftSendVo vo;
    vo.sAction = action;
    vo.idData = goalId;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void BuyNetLogic::payDirectQuery() {
    PayDirectSendVo vo;
    vo.sAction = PayDirectActionType::MSG_GAME_PAY_DIRECT_ACTION_QUERY;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void BuyNetLogic::payGiftQuery() {
    sendGift(PayGiftActionType::MSG_GAME_PAY_GIFT_ACTION_GIFT_QUERY);
}

void BuyNetLogic::payGiftTotalQuery() {
    sendGift(PayGiftActionType::MSG_GAME_PAY_GIFT_ACTION_TOTAL_QUERY);
}

void BuyNetLogic::payGiftTotalGet(uint32_t goalId) {
    sendGift(PayGiftActionType::MSG_GAME_PAY_GIFT_ACTION_TOTAL_GET, goalId);
}

}  // namespace game
