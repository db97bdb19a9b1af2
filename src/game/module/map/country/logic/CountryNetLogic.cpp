#include "game/module/map/country/logic/CountryNetLogic.h"

#include "game/module/map/country/net/MapMarchOperate.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void CountryNetLogic::queryWatchTowerMarch() {
    MapMarchOperateSendVo vo;
    vo.sAction = 10;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
