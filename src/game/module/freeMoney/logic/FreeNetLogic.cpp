#include "game/module/freeMoney/logic/FreeNetLogic.h"

#include "game/net/manager/SendActionManager.h"
#include "game/net/vo/send/SmallActionSendVo.h"

namespace game {

void FreeNetLogic::requstAward() {
    SmallActionSendVo vo;
    vo.sAction = 10;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
