#pragma once

#include <cstdint>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

// The pack window: all gift packs one per screen (id 0), or the one pack of
// that id. Its close button closes it and tells the main screen
// ("pay_money_back"), which shows its bottom bar again.
class HotOnlyMediator : public TitledFrameMediator {
public:
    explicit HotOnlyMediator(uint32_t giftId = 0);

    uint32_t giftId() const { return _giftId; }

protected:
    void initialize() override;

private:
    void onClose();

    uint32_t _giftId;
    rt::ScopedListener _closeListener;
};

}  // namespace game
