/*
 * Keeps one process-wide error hook, made on first use, through which readers report failed
 * results.
 */
#include "game/net/manager/ReceiveAction.h"

namespace game {

ReceiveAction::ResultError& ReceiveAction::resultErrorHook() {
    static ResultError hook;
    return hook;
}

void ReceiveAction::showResultError(uint32_t protocol, uint32_t result, bool show) {
    // Tested first because calling an empty `std::function` throws.
    if (const ResultError& hook = resultErrorHook()) hook(protocol, result, show);
}

}  // namespace game
