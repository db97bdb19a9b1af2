#include "game/module/information/net/UserProfileInfo.h"

namespace game {

UserProfileInfoReceive::UserProfileInfoReceive() = default;

}  // namespace game
