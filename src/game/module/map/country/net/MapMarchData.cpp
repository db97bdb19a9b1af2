#include "game/module/map/country/net/MapMarchData.h"

namespace game {

MapMarchDataReceive::MapMarchDataReceive() = default;

}  // namespace game
