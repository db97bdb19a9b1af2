/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/RebelArmyReceive.h"

namespace game {

RebelArmyReceive::RebelArmyReceive() = default;

}  // namespace game
