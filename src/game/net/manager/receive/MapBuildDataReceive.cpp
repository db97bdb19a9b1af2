/*
 * Provides the defaulted constructor and no other code.
 */
#include "game/net/manager/receive/MapBuildDataReceive.h"

namespace game {

MapBuildDataReceive::MapBuildDataReceive() = default;

}  // namespace game
