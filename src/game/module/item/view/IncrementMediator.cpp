/*
 * Sets the buffs panel on the plain skin "spr_MainBase".
 */
#include "game/module/item/view/IncrementMediator.h"

namespace game {

IncrementMediator::IncrementMediator()
    : engine::Mediator(engine::SkinBase::create<engine::SkinBase>("spr_MainBase")) {}

}  // namespace game
