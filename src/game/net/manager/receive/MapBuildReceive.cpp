/*
 * The constructor is defaulted and runs no custom steps.
 */
#include "game/net/manager/receive/MapBuildReceive.h"

namespace game {

MapBuildReceive::MapBuildReceive() = default;

}  // namespace game
