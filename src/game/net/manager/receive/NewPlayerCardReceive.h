#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5010 (`NEW_PLAYER_CARD`): the action and result header, checked; the
// body is read by its feature.
class NewPlayerCardReceive : public HeaderReceive {
public:
    NewPlayerCardReceive();
};

}  // namespace game
