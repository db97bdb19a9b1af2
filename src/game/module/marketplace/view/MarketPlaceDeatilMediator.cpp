/*
 * Pairs the sending window's skin with the panel frame and sets the title; the window's behaviour
 * is in the skin.
 */
#include "game/module/marketplace/view/MarketPlaceDeatilMediator.h"

#include "engine/display/SkinBase.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/marketplace/view/MarketPlaceDeatilSkin.h"

namespace game {

MarketPlaceDeatilMediator::MarketPlaceDeatilMediator()
    : MarketPlaceDeatilMediator(engine::SkinBase::create<MarketPlaceDeatilSkin>()) {}

// The base is constructed before _view, so it receives the skin before the move empties the
// parameter.
MarketPlaceDeatilMediator::MarketPlaceDeatilMediator(std::shared_ptr<MarketPlaceDeatilSkin> view)
    : PanelMediator(view), _view(std::move(view)) {}

void MarketPlaceDeatilMediator::initialize() {
    PanelMediator::initialize();
    if (_panel) _panel->setTitle(TypeTexts::word("resource.resourceHelp"));
}

void MarketPlaceDeatilMediator::dipsose() {
    // Lets go of the skin before the base tears the panel down.
    _view.reset();
    PanelMediator::dipsose();
}

}  // namespace game
