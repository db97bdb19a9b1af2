/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/UserProfileReceive.h"

namespace game {

UserProfileReceive::UserProfileReceive() = default;

}  // namespace game
