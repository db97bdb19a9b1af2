/*
 * Derives a stack's configuration row and index text from its own fields.
 */
#include "game/data/vo/ItemVo.h"

#include <fmt/format.h>

#include "game/data/tables/ItemCfgLogic.h"

namespace game {

std::shared_ptr<const ItemCfgVo> ItemVo::staticVo() const {
    return ItemCfgLogic::getItemCfgVoByVimmoId(itemType);
}

std::string ItemVo::index() const {
    // Type 200001 with data 3 and 0 gives "200001&3&0&1".
    return fmt::format("{}&{}&{}&1", itemType, nData1, nData2);
}

}  // namespace game
