#include "game/module/map/country/net/MapBuild.h"

namespace game {

MapBuildReceive::MapBuildReceive() = default;

}  // namespace game
