#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"

namespace game {

// Look-ups over the item configuration table.
class ItemCfgLogic {
public:
    // The "item" row keyed by the item type, or null.
    static std::shared_ptr<const ItemCfgVo> getItemCfgVoByVimmoId(uint32_t itemType);
    // A box's contents: the text cut at "&" into entries and each entry at
    // "_" into its parts (item type and count, or item type, data 1 and count).
    static std::vector<std::vector<std::string>> getBoxData(const std::string& text);
    // The address of a row's icon: its folder, "/", its icon and ".img".
    static std::string iconUrl(const ItemCfgVo& row);
    static std::string iconUrl(const EquipCfgVo& row);
    // The "equipment" row keyed by the equipment type, or null.
    static std::shared_ptr<const EquipCfgVo> getEquipCfgVo(uint32_t type);
    // The name of an equipment type: the names-table text of its row's
    // `tpeyName`; "" without that row.
    static std::string getEquipName(uint32_t type);
    // The icon of an award's type: its item row's, else its equipment row's,
    // else "" (the award is not shown).
    static std::string awardIconUrl(uint32_t type);
};

}  // namespace game
