/*
 * Turns a successful heartbeat reply into the client's server time by decoding the record and
 * handing its value to HeartBeat.
 */
#include "game/core/session/SystemInitCompleteReceive.h"

#include "game/core/ShowError.h"
#include "game/data/HeartBeat.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"

namespace game {

void SystemInitCompleteReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Tested before the action, so a failure is shown whatever action it answers.
    if (result != 0) {
        showError(Protocol::SYS_INIT_COMPLETE, result, true);
        return;
    }
    if (action != SystemInitCompleteActionType::REQ_HEART) return;
    const auto vo = FieldsRead::record<SystemInitCompleteReceiveVo>(in);
    HeartBeat::getInstance().setSeverTime(static_cast<int64_t>(vo.i64ServerTime.value()));
}

}  // namespace game
