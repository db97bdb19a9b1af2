#pragma once

#include <cstddef>

#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/receive/GameTipsReceiveVo.h"

namespace game {

// Reply reader of 5125 (`GAME_TIPS`): after the header (an error result is
// shown in a dialog) a u32 count and that many pairs of a u16 tip kind and a
// u16 count, decoded into a `GameTipsReceiveVo` for the tips store.
class GameTipsReceive : public HeaderReceive {
public:
    static constexpr size_t TIP_SIZE = 4;

    // Decodes the body behind the header.
    static GameTipsReceiveVo decodeTips(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
