#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5230 (`MUT_SERVER_LIST`): the action and result header, checked; the
// body is read by its feature.
class ServerListReceive : public HeaderReceive {
public:
    ServerListReceive();
};

}  // namespace game
