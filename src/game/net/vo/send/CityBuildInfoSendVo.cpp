/*
 * Ties this request to the CITY_BUILD_INFO id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/CityBuildInfoSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

CityBuildInfoSendVo::CityBuildInfoSendVo() : ActionSendVo(Protocol::CITY_BUILD_INFO) {}

}  // namespace game
