/*
 * Creates the march queue's skin, titles it and hands it to the panel base.
 */
#include "game/module/map/country/view/buildUI/ArmyMarchingMediator.h"

#include "game/module/map/country/view/buildUI/ArmyMarchingSkin.h"
#include "game/net/core/LanguageText.h"

namespace game {

ArmyMarchingMediator::ArmyMarchingMediator()
    : ArmyMarchingMediator(engine::SkinBase::create<ArmyMarchingSkin>()) {}

// The base is initialised first, from a pointer not yet moved away.
ArmyMarchingMediator::ArmyMarchingMediator(std::shared_ptr<ArmyMarchingSkin> view)
    : PanelMediator(view), _view(std::move(view)) {
    if (_view) _view->setTitle(languageText("march"));
}

void ArmyMarchingMediator::dipsose() {
    _view.reset();
    PanelMediator::dipsose();
}

}  // namespace game
