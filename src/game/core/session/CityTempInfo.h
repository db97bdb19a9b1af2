#pragma once

#include <cstddef>
#include <cstdint>

#include "game/net/manager/ReceiveAction.h"

namespace game {

// Reply 1003 to the game login: the player id and the player's cities. A new
// player record replaces the old one; a single city is selected at once (1002),
// several cities show the error dialog of 1003.
class CityTempInfoReceive : public ReceiveAction {
public:
    // One city summary on the wire.
    static constexpr size_t CITY_RECORD_SIZE = 132;
    static constexpr size_t NAME_WIDTH = 32;
    static constexpr uint32_t PROTOCOL = 1003;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
