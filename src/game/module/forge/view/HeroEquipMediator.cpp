/*
 * Supplies the constructor, which names `spr_MainBase` as the panel's skin.
 */
#include "game/module/forge/view/HeroEquipMediator.h"

namespace game {

HeroEquipMediator::HeroEquipMediator()
    : engine::Mediator(engine::SkinBase::create<engine::SkinBase>("spr_MainBase")) {}

}  // namespace game
