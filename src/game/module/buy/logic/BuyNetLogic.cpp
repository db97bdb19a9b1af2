#include "game/module/buy/logic/BuyNetLogic.h"

#include "game/net/manager/SendActionManager.h"
#include "game/net/vo/send/pay/PayGiftSendVo.h"

namespace game {

void BuyNetLogic::payGiftQuery() {
    PayGiftSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
