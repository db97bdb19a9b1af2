#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5130 (`CHAT`): the action and result header, checked; the
// body is read by its feature.
class ChatReceive : public HeaderReceive {
public:
    ChatReceive();
};

}  // namespace game
