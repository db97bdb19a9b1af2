#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5227 (`WATCH_MARCH_DETAIL`): the action and result header, checked; the
// body is read by its feature.
class WatchMarchDetailReceive : public HeaderReceive {
public:
    WatchMarchDetailReceive();
};

}  // namespace game
