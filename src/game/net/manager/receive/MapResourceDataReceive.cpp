/*
 * Defines the defaulted constructor out of line, with no setup of its own.
 */
#include "game/net/manager/receive/MapResourceDataReceive.h"

namespace game {

MapResourceDataReceive::MapResourceDataReceive() = default;

}  // namespace game
