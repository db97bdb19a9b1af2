#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5021 (`VIP_INFO`): the action and result header, checked; the
// body is read by its feature.
class VipInfoReceive : public HeaderReceive {
public:
    VipInfoReceive();
};

}  // namespace game
