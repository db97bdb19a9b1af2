#include "game/module/alliance/view/AllianceMediator.h"

namespace game {

AllianceMediator::AllianceMediator()
    : engine::Mediator(engine::SkinBase::create<engine::SkinBase>("spr_MainBase")) {}

}  // namespace game
