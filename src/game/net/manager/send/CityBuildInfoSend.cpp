/*
 * Hands the `CityBuildInfoSendVo` layout to `FieldsSend`, which does the writing for 5081.
 */
#include "game/net/manager/send/CityBuildInfoSend.h"

#include "game/net/vo/send/CityBuildInfoSendVo.h"

namespace game {

CityBuildInfoSend::CityBuildInfoSend() : FieldsSend(CityBuildInfoSendVo().layout()) {}

}  // namespace game
