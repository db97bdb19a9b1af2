/*
 * Nothing is prepared at construction beyond what the base does.
 */
#include "game/net/manager/receive/ChestCDInfoReceive.h"

namespace game {

ChestCDInfoReceive::ChestCDInfoReceive() = default;

}  // namespace game
