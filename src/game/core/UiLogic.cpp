/*
 * Pop-overs and dialogs are closed by direct calls, whereas panels are reached by a bus event,
 * which is skipped while no event dispatcher exists.
 */
#include "game/core/UiLogic.h"

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "game/common/ViewManager.h"
#include "game/customUI/suspend/Suspend.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

void UiLogic::closeUI() {
    closeAlertUI();
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(ViewManager::REMOVE_ALL_PANEL);
}

void UiLogic::closeAlertUI() {
    Suspend::closeAll();
    engine::JAlert::closeAll();
}

}  // namespace game
