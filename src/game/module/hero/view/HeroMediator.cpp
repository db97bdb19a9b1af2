/*
 * Wraps a HeroSkin in a panel, handing the optional player id to the skin and keeping a typed
 * pointer to it until disposal.
 */
#include "game/module/hero/view/HeroMediator.h"

#include "engine/display/SkinBase.h"
#include "game/module/hero/view/HeroSkin.h"

namespace game {

HeroMediator::HeroMediator(std::optional<UInt64> playerId)
    : HeroMediator(engine::SkinBase::create<HeroSkin>(playerId)) {}

// The base takes its copy first and the member then moves from the parameter, so both hold the
// same skin.
HeroMediator::HeroMediator(std::shared_ptr<HeroSkin> view)
    : PanelMediator(view), _heroView(std::move(view)) {}

void HeroMediator::initialize() {
    PanelMediator::initialize();
    // Named by its class, for the desktop's control input.
    if (auto shown = view()) shown->setName(className());
}

void HeroMediator::dipsose() {
    _heroView.reset();
    PanelMediator::dipsose();
}

}  // namespace game
