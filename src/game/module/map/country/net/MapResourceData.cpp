#include "game/module/map/country/net/MapResourceData.h"

namespace game {

MapResourceDataReceive::MapResourceDataReceive() = default;

}  // namespace game
