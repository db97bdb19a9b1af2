#pragma once

#include <cstdint>
#include <memory>

#include "game/configs/database/vo/ItemCfgVo.h"

namespace game {

// Look-ups over the item configuration table.
class ItemCfgLogic {
public:
    // The "item" row keyed by the item type, or null.
    static std::shared_ptr<const ItemCfgVo> getItemCfgVoByVimmoId(uint32_t itemType);
};

}  // namespace game
