#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/net/core/UInt64.h"

namespace game {

// One stack of items in the bag.
class ItemVo {
public:
    UInt64 id;  // its decimal text is the stack's key
    uint32_t itemType = 0;
    uint32_t amount = 0;
    uint32_t liftTime = 0;  // carried to and from the server
    uint32_t nData1 = 0;
    uint32_t nData2 = 0;

    // The "item" row of `itemType`, or null.
    std::shared_ptr<const ItemCfgVo> staticVo() const;
    // itemType&nData1&nData2&1, the stack's half of a goods index.
    std::string index() const;
    // itemType / 10000: 20 gem, 71 material, 11 to 17 equipment slots.
    uint32_t header() const { return itemType / 10000; }
};

}  // namespace game
