#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5231 (`CHECKPOINT_INFO`): the action and result header, checked; the
// body is read by its feature.
class CheckPointReceive : public HeaderReceive {
public:
    CheckPointReceive();
};

}  // namespace game
