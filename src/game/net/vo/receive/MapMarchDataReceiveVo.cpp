#include "game/net/vo/receive/MapMarchDataReceiveVo.h"

#include "game/net/core/Protocol.h"

namespace game {

MapMarchDataReceiveVo::MapMarchDataReceiveVo() : ReceiveVo(Protocol::MAP_MARCH_DATA) {}

}  // namespace game
