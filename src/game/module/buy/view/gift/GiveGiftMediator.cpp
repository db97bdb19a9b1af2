/*
 * Opens the gifts window for one user id, which it also hands to the skin. Other features reach it
 * through the hook that registerOpener fills, so that must run first; each call of the hook
 * creates a new window.
 */
#include "game/module/buy/view/gift/GiveGiftMediator.h"

#include <memory>

#include "engine/core/Pools.h"
#include "game/common/ViewManager.h"
#include "game/customUI/mediator/GiftPanelOpener.h"
#include "game/module/buy/view/gift/GiveGiftSkin.h"

namespace game {

GiveGiftMediator::GiveGiftMediator(uint32_t userId)
    : TitledFrameMediator(std::nullopt, engine::SkinBase::create<GiveGiftSkin>(userId)), _userId(userId) {}

void GiveGiftMediator::registerOpener() {
    GiftPanelOpener::giftPanel = [](uint32_t userId) {
        // Without an event bus no window is created.
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(
                ViewManager::ADD_PANEL, false,
                std::shared_ptr<engine::Mediator>(engine::Mediator::create<GiveGiftMediator>(userId)));
    };
}

}  // namespace game
