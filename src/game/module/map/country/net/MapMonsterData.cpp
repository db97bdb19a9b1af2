#include "game/module/map/country/net/MapMonsterData.h"

namespace game {

MapMonsterDataReceive::MapMonsterDataReceive() = default;

}  // namespace game
