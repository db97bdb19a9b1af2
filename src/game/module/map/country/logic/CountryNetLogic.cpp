#include "game/module/map/country/logic/CountryNetLogic.h"

#include "game/net/manager/SendActionManager.h"
#include "game/net/vo/send/MapMarchOperateSendVo.h"

namespace game {

void CountryNetLogic::queryWatchTowerMarch() {
    MapMarchOperateSendVo vo;
    vo.sAction = 10;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
