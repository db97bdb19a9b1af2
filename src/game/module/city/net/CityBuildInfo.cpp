#include "game/module/city/net/CityBuildInfo.h"

#include "game/module/city/logic/CityNetLogic.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

CityBuildInfoSendVo::CityBuildInfoSendVo() : ActionSendVo(Protocol::CITY_BUILD_INFO) {}

void CityBuildInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0 && result != CityNetLogic::RESULT_PAGE && result != CityNetLogic::RESULT_END) {
        showResultError(Protocol::CITY_BUILD_INFO, result, true);
        return;
    }
    if (action == ACTION_BUILD_INFO) CityNetLogic::getInstance().setBuildInfo(result, in.bytes());
}

}  // namespace game
