#include "game/configs/ItemCfgLogic.h"

#include "game/data/MyStaticData.h"

namespace game {

std::shared_ptr<const ItemCfgVo> ItemCfgLogic::getItemCfgVoByVimmoId(uint32_t itemType) {
    auto store = MyStaticData::current();
    return store ? store->item.get(itemType) : nullptr;
}

std::string ItemCfgLogic::iconUrl(const ItemCfgVo& row) {
    return row.catalog + "/" + std::to_string(row.icon) + ".img";
}

}  // namespace game
