#pragma once

#include <cstdint>
#include <memory>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IPayGift.h"
#include "runtime/display/Sprite.h"

namespace engine {
class JList;
}

namespace game {

// The pack window's page: one pack per screen, scrolled vertically.
class HotOnlyPage : public rt::Sprite, public IPayGift {
public:
    HotOnlyPage(double width, double height);

    // 0 lists every pack; another id that pack alone. Asks for the packs
    // while their list has never come.
    void updateInfo(uint32_t giftId);
    void updateGift() override;

    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

private:
    double _width, _height;
    uint32_t _giftId = 0;
    std::shared_ptr<engine::JList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
