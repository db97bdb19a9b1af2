#pragma once

#include <memory>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IPayGift.h"
#include "runtime/display/Sprite.h"

namespace engine {
class JList;
}

namespace game {

// The gift packs, one page-sized card each, in the store's order. Redrawn on
// every pack change while the app is in the foreground.
class HotBuyListPage : public rt::Sprite, public IPayGift {
public:
    HotBuyListPage(double width, double height);

    void updateGift() override;
    // The packs held, then the pack query while none has been answered.
    void updateInfo();

    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

private:
    std::shared_ptr<engine::JList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
