#include "game/module/hero/view/HeroMediator.h"

namespace game {

HeroMediator::HeroMediator() : engine::Mediator(engine::SkinBase::create<engine::SkinBase>("spr_MainBase")) {}

}  // namespace game
