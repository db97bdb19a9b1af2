#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5123 (`BANK_INFO`): the action and result header, checked; the
// body is read by its feature.
class TreasuryReceive : public HeaderReceive {
public:
    TreasuryReceive();
};

}  // namespace game
