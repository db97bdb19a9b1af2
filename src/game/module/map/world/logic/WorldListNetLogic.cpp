/*
 * Fills and sends the three requests, preparing the local list or score record first where the
 * answer needs it.
 */
#include "game/module/map/world/logic/WorldListNetLogic.h"

#include "game/data/datas/map/ServerListData.h"
#include "game/module/map/world/net/ServerGroupScore.h"
#include "game/module/map/world/net/ServerList.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void WorldListNetLogic::getServerList() {
    ServerListData::getInstance().listRequested();
    ServerListSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void WorldListNetLogic::getKvKInfo() {
    ServerListSendVo vo;
    vo.sAction = ServerListActionType::ACTION_CLIENT_QUERY_KVK_INFO;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void WorldListNetLogic::getKvKScore() {
    // Answer frames append to this record, so without the reset a second request would add its
    // ranking below the earlier one.
    ServerGroupScoreReceive::clear();
    ServerGroupScoreSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
