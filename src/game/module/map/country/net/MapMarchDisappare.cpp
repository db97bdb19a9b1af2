#include "game/module/map/country/net/MapMarchDisappare.h"

namespace game {

MapMarchDisappareReceive::MapMarchDisappareReceive() = default;

}  // namespace game
