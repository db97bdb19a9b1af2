/*
 * No setup of its own: the constructor is simply defaulted.
 */
#include "game/net/manager/receive/GeneralsInfoReceive.h"

namespace game {

GeneralsInfoReceive::GeneralsInfoReceive() = default;

}  // namespace game
