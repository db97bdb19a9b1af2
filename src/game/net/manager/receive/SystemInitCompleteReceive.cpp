/*
 * Sets the heartbeat clock from a successful heart reply; a failed result is shown first and
 * leaves the clock untouched.
 */
#include "game/net/manager/receive/SystemInitCompleteReceive.h"

#include "game/core/ShowError.h"
#include "game/common/HeartBeat.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/vo/data/actionType/SystemInitCompleteActionType.h"

namespace game {

void SystemInitCompleteReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showError(Protocol::SYS_INIT_COMPLETE, result, true);
        return;
    }
    // Other actions end here without an error and without reading a time from the body.
    if (action != SystemInitCompleteActionType::REQ_HEART) return;
    const uint64_t millis = in.u64Pair().value();
    HeartBeat::getInstance().setSeverTime(static_cast<int64_t>(millis));
}

}  // namespace game
