#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"

namespace game {

// Look-ups over the item configuration table.
class ItemCfgLogic {
public:
    // The "item" row keyed by the item type, or null.
    static std::shared_ptr<const ItemCfgVo> getItemCfgVoByVimmoId(uint32_t itemType);
    // The address of a row's icon: its folder, "/", its icon and ".img".
    static std::string iconUrl(const ItemCfgVo& row);
    static std::string iconUrl(const EquipCfgVo& row);
    // The "equipment" row keyed by the equipment type, or null.
    static std::shared_ptr<const EquipCfgVo> getEquipCfgVo(uint32_t type);
    // The icon of an award's type: its item row's, else its equipment row's,
    // else "" (the award is not shown).
    static std::string awardIconUrl(uint32_t type);
};

}  // namespace game
