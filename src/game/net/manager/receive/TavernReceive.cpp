/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/TavernReceive.h"

namespace game {

TavernReceive::TavernReceive() = default;

}  // namespace game
