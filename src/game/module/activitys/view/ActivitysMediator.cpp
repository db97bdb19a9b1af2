#include "game/module/activitys/view/ActivitysMediator.h"

namespace game {

ActivitysMediator::ActivitysMediator()
    : engine::Mediator(engine::SkinBase::create<engine::SkinBase>("spr_MainBase")) {}

}  // namespace game
