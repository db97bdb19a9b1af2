#include "game/module/map/country/net/MapHolyData.h"

namespace game {

MapHolyDataReceive::MapHolyDataReceive() = default;

}  // namespace game
