/*
 * Runs the recharge window around one skin shared with the base panel, from hooking up the close
 * button to announcing the closing.
 */
#include "game/module/buy/view/BuyMediator.h"

#include "engine/core/Pools.h"
#include "game/customUI/button/CloseButton.h"
#include "game/data/type/EventType.h"
#include "game/module/pay/view/BuySkin.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

BuyMediator::BuyMediator() : BuyMediator(engine::SkinBase::create<BuySkin>()) {}

// The base is initialised before the member, so it gets the skin before the parameter is moved
// from.
BuyMediator::BuyMediator(std::shared_ptr<BuySkin> skin) : PanelMediator(skin), _skin(std::move(skin)) {}

void BuyMediator::initialize() {
    PanelMediator::initialize();
    if (_skin && _skin->closeButton())
        _closeListener = _skin->closeButton()->addEventListener(
            rt::PackButton::TRIGGERED, [this](rt::Event& event) { onTriggeredBackHandler(event); });
}

void BuyMediator::dipsose() {
    // Noted before the teardown; the closing is announced only if a view existed, and only after
    // the base has finished disposing.
    bool open = _view != nullptr;
    _closeListener.reset();
    _skin.reset();
    PanelMediator::dipsose();
    if (open)
        if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::PAY_MONEY_BACK);
}

}  // namespace game
