#include "game/module/buy/view/BuyMediator.h"

#include "engine/core/Pools.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/data/type/EventType.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

BuyMediator::BuyMediator() : PanelMediator(engine::SkinBase::create<PanelBaseSkin>()) {}

void BuyMediator::dipsose() {
    bool open = _view != nullptr;
    PanelMediator::dipsose();
    if (open)
        if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::PAY_MONEY_BACK);
}

}  // namespace game
