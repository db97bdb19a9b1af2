#pragma once

#include <cstdint>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

// The window in which the player buys gold-shop items as gifts for another
// member of the alliance, whose user id it is opened with.
class GiveGiftMediator : public TitledFrameMediator {
public:
    explicit GiveGiftMediator(uint32_t userId);

    uint32_t userId() const { return _userId; }
    // Sets the gift hook for the features that offer a gift to a player.
    static void registerOpener();

private:
    uint32_t _userId;
};

}  // namespace game
