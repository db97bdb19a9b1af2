/*
 * Asks the server for the alliance's member list, first emptying the local store so that the
 * reply's frames fill a fresh one.
 */
#include "game/module/marketplace/logic/MarketPlaceNetLogic.h"

#include "game/data/datas/alliancedata/MarketPlaceData.h"
#include "game/module/marketplace/net/MarketPlace.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void MarketPlaceNetLogic::getMarkList() {
    MarketPlaceData::getInstance().dataDispose();
    MarketPlaceSendVo vo;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
