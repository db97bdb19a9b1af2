#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5239 (`SERVER_GROUP_SCORE`): the action and result header, checked; the
// body is read by its feature.
class ServerGroupScoreReceive : public HeaderReceive {
public:
    ServerGroupScoreReceive();
};

}  // namespace game
