#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5115 (`USER_MAIL_PROFILE`): the action and result header, checked; the
// body is read by its feature.
class UserProfileInfoReceive : public HeaderReceive {
public:
    UserProfileInfoReceive();
};

}  // namespace game
