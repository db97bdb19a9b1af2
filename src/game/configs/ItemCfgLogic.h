#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/configs/database/vo/ItemCfgVo.h"

namespace game {

// Look-ups over the item configuration table.
class ItemCfgLogic {
public:
    // The "item" row keyed by the item type, or null.
    static std::shared_ptr<const ItemCfgVo> getItemCfgVoByVimmoId(uint32_t itemType);
    // The address of a row's icon: its folder, "/", its icon and ".img".
    static std::string iconUrl(const ItemCfgVo& row);
};

}  // namespace game
