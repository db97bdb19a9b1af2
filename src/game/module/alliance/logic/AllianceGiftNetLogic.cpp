/*
 * Sends the alliance gift requests through one helper, which fills an AllianceGiftSendVo and hands
 * it to SendActionManager. Each method names its action and at most one of gift id and number
 * wanted; what it does not pass goes as 0.
 */
#include "game/module/alliance/logic/AllianceGiftNetLogic.h"

#include "game/module/alliance/net/AllianceGift.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

using A = AllianceGiftActionType;

void send(uint32_t action, int32_t giftId = 0, int32_t wanted = 0) {
    AllianceGiftSendVo vo;
    vo.sAction = action;
    vo.idData = giftId;
    vo.nData1 = wanted;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void AllianceGiftNetLogic::queryAllianceGift(int32_t len) {
    // The 0 holds the gift id's place, since a query names no gift.
    send(A::MSG_ALLIANCE_GIFT_ACTION_QUERY, 0, len);
}

void AllianceGiftNetLogic::openAllianceGift(int32_t giftId) {
    send(A::MSG_ALLIANCE_GIFT_ACTION_OPEN, giftId);
}

void AllianceGiftNetLogic::delAllianceGift(int32_t giftId) {
    send(A::MSG_ALLIANCE_GIFT_ACTION_DEL, giftId);
}

void AllianceGiftNetLogic::clearAllianceGift() {
    send(A::MSG_ALLIANCE_GIFT_ACTION_CLEAR);
}

}  // namespace game
