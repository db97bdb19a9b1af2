#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5226 (`POS_COLLECT`): the action and result header, checked; the
// body is read by its feature.
class PosCollectInfoReceive : public HeaderReceive {
public:
    PosCollectInfoReceive();
};

}  // namespace game
