/*
 * Creates the titles panel's view, passes it to the base mediator and keeps a second, typed
 * pointer to it, which is released before the base class tears down.
 */
#include "game/module/map/country/view/buildUI/HolyLandMediator.h"

#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/view/buildUI/HolyLandSkin.h"

namespace game {

HolyLandMediator::HolyLandMediator() : HolyLandMediator(engine::SkinBase::create<HolyLandSkin>()) {}

HolyLandMediator::HolyLandMediator(std::shared_ptr<HolyLandSkin> view)
    : PanelMediator(view), _view(std::move(view)) {
    if (_view) _view->setTitle(TypeTexts::word("map.word48"));
}

void HolyLandMediator::dipsose() {
    _view.reset();
    PanelMediator::dipsose();
}

}  // namespace game
