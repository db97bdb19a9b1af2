/*
 * Asks the server about the pay gifts by sending a request with action 1.
 */
#include "game/module/buy/logic/BuyNetLogic.h"

#include "game/module/pay/net/PayGift.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void BuyNetLogic::payGiftQuery() {
    PayGiftSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
