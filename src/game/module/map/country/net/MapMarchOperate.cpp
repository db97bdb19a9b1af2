#include "game/module/map/country/net/MapMarchOperate.h"

#include "game/net/core/Protocol.h"

namespace game {

MapMarchOperateSendVo::MapMarchOperateSendVo() : ActionSendVo(Protocol::MAP_MARCH_OPERATE) {}

MapMarchOperateReceive::MapMarchOperateReceive() = default;

}  // namespace game
