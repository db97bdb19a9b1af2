#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5118 (`PAY_GIFT`): the action and result header, checked; the
// body is read by its feature.
class PayGiftReceive : public HeaderReceive {
public:
    PayGiftReceive();
};

}  // namespace game
