#pragma once

#include <cstdint>

#include "game/net/manager/HeaderReceive.h"
#include "game/net/session/SystemInitComplete.h"

namespace game {

// Reply 5001: action and result; action 1 carries the server time in
// milliseconds (U64Pair), which sets the server clock. It sits above the
// stores it fills, apart from the request, which the clock sends.
class SystemInitCompleteReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
