/*
 * Looks up gem and material data and arranges the bag's id lists for list views. An id list comes
 * from ItemInfoData, rowsOfFour cuts it into rows, and rowIndices numbers those rows. The class
 * holds no state, so each call starts again from the bag's current lists.
 */
#include "game/module/forge/logic/GemLogic.h"

#include <algorithm>

#include "game/data/datas/ItemInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"

namespace game {

namespace {

constexpr size_t ROW_LENGTH = 4;

}  // namespace

GemLogic& GemLogic::getInstance() {
    static GemLogic instance;
    return instance;
}

std::shared_ptr<const ItemCfgVo> GemLogic::getItemCfgVo(uint32_t itemType) {
    return ItemCfgLogic::getItemCfgVoByVimmoId(itemType);
}

std::shared_ptr<const ItemStarAttrCfgVo> GemLogic::getGemStarCfgVo(uint32_t itemType) {
    return ForgeLogic::getItemStarAttrCfgVo(itemType);
}

GemLogic::Keys GemLogic::newGemList(uint32_t category) {
    auto& bag = ItemInfoData::getInstance();
    switch (category) {
        case ForgeGemStaticType::ARMY_GEM_TYPE:
            return bag.armyGemList();
        case ForgeGemStaticType::ATTACK_GEM_TYPE:
            return bag.attackGemList();
        case ForgeGemStaticType::RESOURCE_GEM_TYPE:
            return bag.resourceGemList();
        case ForgeGemStaticType::OTHER_GEM_TYPE:
            return bag.otherGemList();
        default:
            return {};
    }
}

// Steps through the list four at a time: 10 keys give rows starting at 0, 4 and 8, the last with 2
// keys. An empty list gives no rows, not one empty row.
GemLogic::Rows GemLogic::rowsOfFour(const Keys& keys) {
    Rows rows;
    for (size_t first = 0; first < keys.size(); first += ROW_LENGTH)
        rows.emplace_back(
            keys.begin() + static_cast<std::ptrdiff_t>(first),
            keys.begin() + static_cast<std::ptrdiff_t>(std::min(first + ROW_LENGTH, keys.size())));
    return rows;
}

std::vector<uint32_t> GemLogic::rowIndices(const Rows& rows) {
    std::vector<uint32_t> indices(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) indices[i] = static_cast<uint32_t>(i);
    return indices;
}

GemLogic::Rows GemLogic::equipListDataArray(uint32_t category) {
    return rowsOfFour(newGemList(category));
}

// Builds the rows afresh just to count them, so the indices fit an earlier equipListDataArray
// result only while the bag and the category are unchanged.
std::vector<uint32_t> GemLogic::equipListData(uint32_t category) {
    return rowIndices(equipListDataArray(category));
}

GemLogic::Rows GemLogic::materialListDataArray() {
    return rowsOfFour(ItemInfoData::getInstance().materialList());
}

std::vector<uint32_t> GemLogic::materialListData() {
    return rowIndices(materialListDataArray());
}

// The kind is tested before the bag is searched, so a material id yields no lines even when the
// bag holds it.
std::vector<ForgeLogic::AttributeLine> GemLogic::getTypeId(const std::string& bagId, uint32_t kind) {
    if (kind != GEM_KIND) return {};
    auto item = ItemInfoData::getInstance().getItemVoById(bagId);
    return item ? ForgeLogic::getGemIncrement(item->itemType) : std::vector<ForgeLogic::AttributeLine>{};
}

}  // namespace game
