/*
 * Builds the mini map's skin and hands it a close callback that asks, through the shared event
 * dispatcher, for this mediator's panel to be removed; without a dispatcher the callback does
 * nothing.
 */
#include "game/module/map/miniMap/view/MiniMapMediator.h"

#include "engine/core/Pools.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/module/map/miniMap/view/MiniMapSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

MiniMapMediator::MiniMapMediator()
    : engine::Mediator(engine::SkinBase::create<MiniMapSkin>([] {
          if (auto bus = engine::Pools::eventDispatcher)
              bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false, PanelClass::of<MiniMapMediator>());
      })) {}

}  // namespace game
