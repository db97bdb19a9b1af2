#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5091 (`CURE_REPAIR_INFO`): the action and result header, checked; the
// body is read by its feature.
class CureRepairInfoReceive : public HeaderReceive {
public:
    CureRepairInfoReceive();
};

}  // namespace game
