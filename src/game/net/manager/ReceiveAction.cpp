#include "game/net/manager/ReceiveAction.h"

#include "runtime/app/Log.h"

namespace game {

void ReceiveAction::showResultError(uint32_t protocol, uint32_t result, bool show) {
    rt::traceErrorf("reply {} refused with result {}{}", protocol, result, show ? " (shown)" : "");
}

}  // namespace game
