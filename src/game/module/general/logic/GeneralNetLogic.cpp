#include "game/module/general/logic/GeneralNetLogic.h"

#include "game/module/general/net/GeneralsList.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void GeneralNetLogic::queryGeneralList() {
    GeneralsListSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
