/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/ServerListReceive.h"

namespace game {

ServerListReceive::ServerListReceive() = default;

}  // namespace game
