#include "game/module/map/country/net/MapMarchData.h"

#include "game/net/core/Protocol.h"

namespace game {

MapMarchDataReceiveVo::MapMarchDataReceiveVo() : ReceiveVo(Protocol::MAP_MARCH_DATA) {}

MapMarchDataReceive::MapMarchDataReceive() = default;

}  // namespace game
