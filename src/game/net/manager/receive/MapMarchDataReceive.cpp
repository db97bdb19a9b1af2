/*
 * Just the defaulted constructor is defined, with an empty argument list.
 */
#include "game/net/manager/receive/MapMarchDataReceive.h"

namespace game {

MapMarchDataReceive::MapMarchDataReceive() = default;

}  // namespace game
