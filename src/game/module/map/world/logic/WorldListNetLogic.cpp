#include "game/module/map/world/logic/WorldListNetLogic.h"

#include "game/net/manager/SendActionManager.h"
#include "game/net/vo/send/ServerListSendVo.h"

namespace game {

void WorldListNetLogic::getServerList() {
    ServerListSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
