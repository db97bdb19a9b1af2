#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5028 (`LIVENESS`): the action and result header, checked; the
// body is read by its feature.
class LivenessReceive : public HeaderReceive {
public:
    LivenessReceive();
};

}  // namespace game
