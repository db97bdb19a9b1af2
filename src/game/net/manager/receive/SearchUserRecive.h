#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5084 (`PLAYER_SEARCH`): the action and result header, checked; the
// body is read by its feature.
class SearchUserRecive : public HeaderReceive {
public:
    SearchUserRecive();
};

}  // namespace game
