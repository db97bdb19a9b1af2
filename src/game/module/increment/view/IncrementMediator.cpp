/*
 * Creates the skin, gives the base class a copy, then moves the pointer into _skin.
 */
#include "game/module/increment/view/IncrementMediator.h"

namespace game {

IncrementMediator::IncrementMediator() : IncrementMediator(engine::SkinBase::create<IncrementSkin>()) {}

IncrementMediator::IncrementMediator(std::shared_ptr<IncrementSkin> skin)
    : PanelMediator(skin), _skin(std::move(skin)) {}

}  // namespace game
