#include "game/module/general/logic/GeneralNetLogic.h"

#include "game/net/manager/SendActionManager.h"
#include "game/net/vo/send/GeneralsListSendVo.h"

namespace game {

void GeneralNetLogic::queryGeneralList() {
    GeneralsListSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
