#include "game/module/centralCity/net/CentralCity.h"

#include "game/net/core/Protocol.h"

namespace game {

CentralCitySendVo::CentralCitySendVo() : ActionSendVo(Protocol::CentralCityChangeName) {}

CentralCityReceice::CentralCityReceice() = default;

}  // namespace game
