#include "game/module/marketplace/view/MarketPlaceDeatilMediator.h"

namespace game {

MarketPlaceDeatilMediator::MarketPlaceDeatilMediator()
    : engine::Mediator(engine::SkinBase::create<engine::SkinBase>("spr_MainBase")) {}

}  // namespace game
