#include "game/module/forge/view/ForgeMediator.h"

namespace game {

ForgeMediator::ForgeMediator()
    : engine::Mediator(engine::SkinBase::create<engine::SkinBase>("spr_MainBase")) {}

}  // namespace game
