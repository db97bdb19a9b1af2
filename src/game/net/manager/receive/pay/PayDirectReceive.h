#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5117 (`PAY_DIRECT`): the action and result header, checked; the
// body is read by its feature.
class PayDirectReceive : public HeaderReceive {
public:
    PayDirectReceive();
};

}  // namespace game
