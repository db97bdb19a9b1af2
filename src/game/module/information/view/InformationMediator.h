#pragma once

#include <cstdint>

#include "game/customUI/mediator/BareFrameMediator.h"

namespace game {

// The player information panel. For now the bare full-screen panel frame; a
// player set on it has that player's statistics asked for.
class InformationMediator : public BareFrameMediator {
public:
    uint32_t playerId() const { return _playerId; }
    void setPlayerId(uint32_t id);

private:
    uint32_t _playerId = 0;
};

}  // namespace game
