#include "game/core/session/SystemInitCompleteReceive.h"

#include "game/core/ShowError.h"
#include "game/data/HeartBeat.h"
#include "game/net/core/WireReader.h"

namespace game {

void SystemInitCompleteReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showError(Protocol::SYS_INIT_COMPLETE, result, true);
        return;
    }
    if (action != SystemInitCompleteActionType::REQ_HEART) return;
    const uint64_t millis = in.u64Pair().value();
    HeartBeat::getInstance().setSeverTime(static_cast<int64_t>(millis));
}

}  // namespace game
