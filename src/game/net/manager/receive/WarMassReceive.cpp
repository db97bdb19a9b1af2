/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/WarMassReceive.h"

namespace game {

WarMassReceive::WarMassReceive() = default;

}  // namespace game
