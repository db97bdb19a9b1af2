#include "game/module/prison/view/PrisonItemMediator.h"

namespace game {

PrisonItemMediator::PrisonItemMediator()
    : engine::Mediator(engine::SkinBase::create<engine::SkinBase>("spr_MainBase")) {}

}  // namespace game
