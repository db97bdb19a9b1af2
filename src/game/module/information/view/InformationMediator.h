#pragma once

#include <cstdint>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The player information panel. For now its titled frame; a player set on
// it has that player's statistics asked for.
class InformationMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "information.title";

    InformationMediator() : TitledFrameMediator(TypeTexts::word(TITLE)) {}

    uint32_t playerId() const { return _playerId; }
    void setPlayerId(uint32_t id);

private:
    uint32_t _playerId = 0;
};

}  // namespace game
