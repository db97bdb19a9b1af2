/*
 * The reader has no state of its own to set up.
 */
#include "game/net/manager/receive/ArmyInfoReceive.h"

namespace game {

ArmyInfoReceive::ArmyInfoReceive() = default;

}  // namespace game
