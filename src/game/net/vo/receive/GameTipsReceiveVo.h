#pragma once

#include <cstdint>
#include <vector>

#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5125 (`GAME_TIPS`): pairs of a tip kind and its count.
class GameTipsReceiveVo : public ReceiveVo {
public:
    struct Tip {
        uint16_t kind = 0;
        uint16_t count = 0;
        bool operator==(const Tip&) const = default;
    };

    GameTipsReceiveVo();

    uint16_t sAction = 0;
    uint16_t sResult = 0;
    std::vector<Tip> tips;
};

}  // namespace game
