#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply 5001: action and result; action 1 carries the server time in
// milliseconds (U64Pair), which sets the server clock.
class SystemInitCompleteReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
