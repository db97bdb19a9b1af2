/*
 * Defines a defaulted constructor that takes no arguments.
 */
#include "game/net/manager/receive/MapMonsterDataReceive.h"

namespace game {

MapMonsterDataReceive::MapMonsterDataReceive() = default;

}  // namespace game
