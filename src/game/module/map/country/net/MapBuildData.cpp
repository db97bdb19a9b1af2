#include "game/module/map/country/net/MapBuildData.h"

namespace game {

MapBuildDataReceive::MapBuildDataReceive() = default;

}  // namespace game
