#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5114 (`USER_PROFILE`): the action and result header, checked; the
// body is read by its feature.
class UserProfileReceive : public HeaderReceive {
public:
    UserProfileReceive();
};

}  // namespace game
