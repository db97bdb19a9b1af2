/*
 * Defines the defaulted constructor out of line, with no setup of its own.
 */
#include "game/net/manager/receive/UserProfileInfoReceive.h"

namespace game {

UserProfileInfoReceive::UserProfileInfoReceive() = default;

}  // namespace game
