#include "game/module/information/logic/InformationNetLogic.h"

#include "game/module/alliance/net/StatisticsInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void InformationNetLogic::getAllianceStatisticsData(uint32_t playerId) {
    StatisticsInfoSendVo vo;
    vo.sAction = StatisticsActionType::MSG_STATISTICS_DATA_ACTION_QUERY_USER;
    vo.iData = UInt64(playerId, 0);
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
