#include "game/module/map/country/net/MapDisappare.h"

namespace game {

MapDisappareReceive::MapDisappareReceive() = default;

}  // namespace game
