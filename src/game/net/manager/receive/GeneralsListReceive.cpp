/*
 * The reader starts with nothing but its base class state.
 */
#include "game/net/manager/receive/GeneralsListReceive.h"

namespace game {

GeneralsListReceive::GeneralsListReceive() = default;

}  // namespace game
