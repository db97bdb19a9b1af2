/*
 * Looks up item and equipment rows by key and derives names and icon addresses from them. Award
 * icons combine both tables, because an award's type alone does not say which one it belongs to.
 */
#include "game/data/tables/ItemCfgLogic.h"

#include "game/data/MyStaticData.h"
#include "game/data/tables/CommUtil.h"
#include "game/data/type/TypeTexts.h"

namespace game {

std::shared_ptr<const ItemCfgVo> ItemCfgLogic::getItemCfgVoByVimmoId(uint32_t itemType) {
    auto store = MyStaticData::current();
    return store ? store->item.get(itemType) : nullptr;
}

std::vector<std::vector<std::string>> ItemCfgLogic::getBoxData(const std::string& text) {
    return CommUtil::splitBox(text);
}

std::string ItemCfgLogic::iconUrl(const ItemCfgVo& row) {
    // Catalog "a" and icon 12 give "a/12.img".
    return row.catalog + "/" + std::to_string(row.icon) + ".img";
}

std::string ItemCfgLogic::iconUrl(const EquipCfgVo& row) {
    return row.catalog + "/" + std::to_string(row.icon) + ".img";
}

std::shared_ptr<const EquipCfgVo> ItemCfgLogic::getEquipCfgVo(uint32_t type) {
    auto store = MyStaticData::current();
    return store ? store->equipment.get(type) : nullptr;
}

std::string ItemCfgLogic::getEquipName(uint32_t type) {
    auto row = getEquipCfgVo(type);
    // The row holds a key into the names table, not the name itself.
    return row ? TypeTexts::dbName(row->tpeyName) : std::string();
}

std::string ItemCfgLogic::awardIconUrl(uint32_t type) {
    // Items come first, so a type present in both tables shows the item's icon.
    if (auto item = getItemCfgVoByVimmoId(type)) return iconUrl(*item);
    if (auto piece = getEquipCfgVo(type)) return iconUrl(*piece);
    return {};
}

}  // namespace game
