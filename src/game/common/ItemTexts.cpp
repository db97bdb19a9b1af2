/*
 * Builds shop texts from an item's table row: a name that carries its data 1, and a box line made
 * from parts the caller has already split.
 */
#include "game/common/ItemTexts.h"

#include "engine/utils/StringUtils.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/TypeTexts.h"

namespace game {

std::string ItemTexts::displayName(const ItemCfgVo& row, uint32_t data1) {
    std::string name = TypeTexts::dbName(row.name);
    if (row.subType == RESOURCE_SUB_TYPE) name += std::to_string(data1);
    if ((row.sort == TIME_SPEED_UP_SORT || row.sort == MARCH_SPEED_UP_SORT) && data1 > 0)
        name += " " + TimeUtils::convertStringToDate4(int64_t(data1));
    return name;
}

std::string ItemTexts::contentLine(const std::vector<std::string>& entry) {
    if (entry.size() < 2) return "";
    // A first part that is not a whole number skips the lookup and ends in the same empty text as
    // an id without a row.
    auto itemType = engine::StringUtils::wholeNumber<uint32_t>(entry[0]);
    auto row = itemType ? ItemCfgLogic::getItemCfgVoByVimmoId(*itemType) : nullptr;
    if (!row) return "";
    const std::string name = TypeTexts::dbName(row->name);
    if (entry.size() == 2) return name + " x " + entry[1];
    return name + "+" + entry[1] + " x " + entry[2];
}

}  // namespace game
