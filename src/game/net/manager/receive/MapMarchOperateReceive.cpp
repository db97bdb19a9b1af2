/*
 * The base constructor does all the work; no fields are added.
 */
#include "game/net/manager/receive/MapMarchOperateReceive.h"

namespace game {

MapMarchOperateReceive::MapMarchOperateReceive() = default;

}  // namespace game
