#include "game/net/manager/ReceiveAction.h"

#include "game/core/ShowError.h"

namespace game {

void ReceiveAction::showResultError(uint32_t protocol, uint32_t result, bool show) {
    showError(protocol, result, show);
}

}  // namespace game
