/*
 * Keeps at most one delayed request for the main alliance list, which a newer transfer replaces
 * and dataDispose() cancels.
 */
#include "game/module/alliance/view/AllianceViewState.h"

#include "engine/configs/StageConstants.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Juggler.h"

namespace game {

void AllianceViewState::refreshAfterTransfer() {
    cancelRefresh();
    auto juggler = engine::StageConstants::frameJuggler();
    // Without a juggler nothing could time the delay, so the request goes at once.
    if (!juggler) {
        AllianceNetLogic::allianceMainList();
        return;
    }
    _refresh = juggler->delayCall(
        [] {
            // Dropped before the request, so that refreshPending() is already false when it goes
            // out.
            AllianceViewState::getInstance()._refresh.reset();
            AllianceNetLogic::allianceMainList();
        },
        TRANSFER_REFRESH_SECONDS);
}

bool AllianceViewState::refreshPending() const {
    return _refresh != nullptr;
}

void AllianceViewState::cancelRefresh() {
    if (_refresh) _refresh->cancel();
    _refresh.reset();
}

void AllianceViewState::dataDispose() {
    cancelRefresh();
    isTransfer = leader = isSearch = false;
    pageIndex = 0;
}

}  // namespace game
