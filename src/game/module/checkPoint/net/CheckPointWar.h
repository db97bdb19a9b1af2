#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5232 (`CHECKPOINT_WAR_INFO`): the action and result header, checked; the
// body is read by its feature.
class CheckPointWarReceive : public HeaderReceive {
public:
    CheckPointWarReceive();
};

}  // namespace game
