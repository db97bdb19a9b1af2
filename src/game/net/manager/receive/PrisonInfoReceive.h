#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5120 (`PRISON_INFO`): the action and result header, checked; the
// body is read by its feature.
class PrisonInfoReceive : public HeaderReceive {
public:
    PrisonInfoReceive();
};

}  // namespace game
