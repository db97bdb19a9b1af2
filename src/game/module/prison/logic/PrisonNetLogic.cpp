#include "game/module/prison/logic/PrisonNetLogic.h"

#include "game/data/type/BuildType.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/prison/net/PrisonInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void PrisonNetLogic::requestList() {
    if (!CityLogic::isHaveBuild(BuildType::PRISON, 1)) return;
    PrisonInfoSendVo vo;
    vo.action = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
