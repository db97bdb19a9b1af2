/*
 * No explicit initialisation takes place in this constructor.
 */
#include "game/net/manager/receive/MapMarchDisappareReceive.h"

namespace game {

MapMarchDisappareReceive::MapMarchDisappareReceive() = default;

}  // namespace game
