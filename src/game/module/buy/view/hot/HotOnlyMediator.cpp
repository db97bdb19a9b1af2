/*
 * Opens the pack view for one gift id and wires its close button. A press ends in onClose(), which
 * uses the shared dispatcher to ask for this mediator's removal and then to announce the return
 * from paying.
 */
#include "game/module/buy/view/hot/HotOnlyMediator.h"

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/CloseButton.h"
#include "game/data/type/EventType.h"
#include "game/module/buy/view/hot/HotOnlySkin.h"

namespace game {

HotOnlyMediator::HotOnlyMediator(uint32_t giftId)
    : TitledFrameMediator(std::nullopt, engine::SkinBase::create<HotOnlySkin>(giftId)), _giftId(giftId) {}

void HotOnlyMediator::initialize() {
    TitledFrameMediator::initialize();
    auto skin = std::dynamic_pointer_cast<HotOnlySkin>(panel());
    if (!skin || !skin->closeButton()) return;
    // The listener holds a weak reference because the mediator owns the listener, and a strong one
    // would keep both alive. shared_from_this() needs an owning pointer, so this cannot move to
    // the constructor.
    std::weak_ptr<HotOnlyMediator> weak = std::static_pointer_cast<HotOnlyMediator>(shared_from_this());
    _closeListener = skin->closeButton()->addEventListener(rt::PackButton::TRIGGERED, [weak](rt::Event&) {
        if (auto self = weak.lock()) self->onClose();
    });
}

void HotOnlyMediator::onClose() {
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                           std::shared_ptr<engine::Mediator>(shared_from_this()));
    bus->dispatchEventWith(EventType::PAY_MONEY_BACK);
}

}  // namespace game
