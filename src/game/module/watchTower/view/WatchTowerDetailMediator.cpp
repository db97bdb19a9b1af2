/*
 * Opens the detail panel of one march and sets its title. If the page found no march at the given
 * position, a call on the frame juggler closes the panel again by its class name. That call is
 * kept so that dipsose can cancel it.
 */
#include "game/module/watchTower/view/WatchTowerDetailMediator.h"

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/SkinBase.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/watchTower/view/WatchTowerDetailPage.h"
#include "game/module/watchTower/view/WatchTowerDetailSkin.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Juggler.h"

namespace game {

WatchTowerDetailMediator::WatchTowerDetailMediator(uint32_t position)
    : WatchTowerDetailMediator(position, engine::SkinBase::create<WatchTowerDetailSkin>(position)) {}

// The base is built before the members, so it gets its copy of the view before the move into
// _detailView empties the parameter.
WatchTowerDetailMediator::WatchTowerDetailMediator(uint32_t position,
                                                   std::shared_ptr<WatchTowerDetailSkin> view)
    : PanelMediator(view), _position(position), _detailView(std::move(view)) {}

void WatchTowerDetailMediator::initialize() {
    PanelMediator::initialize();
    if (_panel) _panel->setTitle(TypeTexts::word("watchTower.watchTowerTitle"));
    if (!_detailView || !_detailView->page() || !_detailView->page()->marchGone()) return;
    // Built before it is opened: it closes once it stands among the panels.
    auto juggler = engine::StageConstants::frameJuggler();
    if (!juggler) return;
    // Held weakly, so that the waiting call does not keep a closed mediator alive; if it is gone,
    // the call does nothing.
    std::weak_ptr<engine::Mediator> self = weak_from_this();
    _closeCall = juggler->delayCall(
        [self] {
            auto bus = engine::Pools::eventDispatcher;
            if (!self.lock() || !bus) return;
            bus->dispatchEventWith(
                ViewManager::REMOVE_PANEL, false,
                PanelClass::named(engine::Mediator::classNameOf<WatchTowerDetailMediator>()));
        },
        0);
}

void WatchTowerDetailMediator::dipsose() {
    // Cancelled here, as the removal goes by class name and could otherwise reach another panel of
    // this class.
    if (auto juggler = engine::StageConstants::frameJuggler(); juggler && _closeCall)
        juggler->remove(_closeCall);
    _closeCall.reset();
    _detailView.reset();
    PanelMediator::dipsose();
}

}  // namespace game
