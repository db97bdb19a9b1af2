/*
 * Resolves an offer and an index to the item, its configuration row and a display name, with null
 * passed on at each step.
 */
#include "game/module/pay/view/PackEntry.h"

#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"

namespace game {

namespace {

constexpr uint32_t RESOURCE_SUB_TYPE = 2;

}  // namespace

std::shared_ptr<const PayGiftVo> PackEntry::item() const {
    // With three items, index 2 is the last that resolves; index 3 gives null.
    if (!offer || index >= offer->stItem.size()) return nullptr;
    return offer->stItem[index];
}

std::shared_ptr<const ItemCfgVo> PackEntry::row() const {
    auto entry = item();
    return entry ? ItemCfgLogic::getItemCfgVoByVimmoId(entry->idItemType) : nullptr;
}

std::string PackEntry::nameOf(const ItemCfgVo& row, const PayGiftVo& item) {
    std::string name = TypeTexts::dbName(row.name);
    // The amount follows without a space: a name "Wood" with nData1 500 reads "Wood500".
    if (row.subType == RESOURCE_SUB_TYPE) name += std::to_string(item.nData1);
    return name;
}

}  // namespace game
