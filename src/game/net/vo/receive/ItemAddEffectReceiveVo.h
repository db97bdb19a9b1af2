#pragma once

#include <cstdint>
#include <vector>

#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5092 (`ITEM_ADD_EFFECT`): active item effects of the player.
class ItemAddEffectReceiveVo : public ReceiveVo {
public:
    struct Effect {
        uint32_t nItemType = 0;
        uint32_t nItemData1 = 0;
        uint32_t nItemData2 = 0;
        uint32_t nStartTime = 0;
        uint32_t nEndTime = 0;
        bool operator==(const Effect&) const = default;
    };

    ItemAddEffectReceiveVo();

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t idUser = 0;
    uint32_t nCount = 0;
    std::vector<Effect> stItem;
};

}  // namespace game
