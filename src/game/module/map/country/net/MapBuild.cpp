#include "game/module/map/country/net/MapBuild.h"

#include "game/net/core/Protocol.h"

namespace game {

MapBuildReceiveVo::MapBuildReceiveVo() : ReceiveVo(Protocol::MAP_BUILD) {}

MapBuildReceive::MapBuildReceive() = default;

}  // namespace game
