/*
 * With no fields to initialise, the constructor can stay defaulted.
 */
#include "game/net/manager/receive/MapQueryReceive.h"

namespace game {

MapQueryReceive::MapQueryReceive() = default;

}  // namespace game
