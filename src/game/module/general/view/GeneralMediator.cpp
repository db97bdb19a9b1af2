/*
 * Ties the generals screen's skin to a panel and gives it its title.
 */
#include "game/module/general/view/GeneralMediator.h"

#include "game/data/type/TypeTexts.h"
#include "game/module/general/view/GeneralSkin.h"

namespace game {

GeneralMediator::GeneralMediator() : GeneralMediator(engine::SkinBase::create<GeneralSkin>()) {}

// The base is initialised before _skin, so it copies the pointer before the move empties it.
GeneralMediator::GeneralMediator(std::shared_ptr<GeneralSkin> skin)
    : PanelMediator(skin), _skin(std::move(skin)) {}

void GeneralMediator::initialize() {
    PanelMediator::initialize();
    if (_skin) _skin->setTitle(TypeTexts::word("general.general"));
}

void GeneralMediator::dipsose() {
    _skin.reset();
    PanelMediator::dipsose();
}

}  // namespace game
