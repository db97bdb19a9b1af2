/*
 * Puts the title on the send-troops skin and forwards the panel's settings to it, keeping no state
 * besides the view. Without a view the setters do nothing and `marchType` gives 0.
 */
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"

#include "engine/display/SkinBase.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutSkin.h"
#include "game/net/core/LanguageText.h"

namespace game {

ChooseArmyOutMediator::ChooseArmyOutMediator()
    : ChooseArmyOutMediator(engine::SkinBase::create<ChooseArmyOutSkin>()) {}

ChooseArmyOutMediator::ChooseArmyOutMediator(std::shared_ptr<ChooseArmyOutSkin> view)
    : PanelMediator(view), _view(std::move(view)) {
    if (_view) _view->setTitle(languageText("map.word18"));
}

void ChooseArmyOutMediator::setSType(int32_t value) {
    if (_view) _view->setSType(value);
}

uint32_t ChooseArmyOutMediator::marchType() const {
    return _view ? _view->marchType() : 0;
}

void ChooseArmyOutMediator::setMarchType(uint32_t value) {
    if (_view) _view->setMarchType(value);
}

// Drops this class's own reference before the base tears down, so later calls find no view.
void ChooseArmyOutMediator::dipsose() {
    _view.reset();
    PanelMediator::dipsose();
}

}  // namespace game
