#include "game/net/vo/send/CentralCitySendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

CentralCitySendVo::CentralCitySendVo() : ActionSendVo(Protocol::CentralCityChangeName) {}

}  // namespace game
