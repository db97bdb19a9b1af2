/*
 * Finds general rows by scanning the current tables and builds their card address. Both searches
 * compare the row's own fields, not the table key, and return the first match, or null without a
 * store.
 */
#include "game/data/tables/GeneralCfgLogic.h"

#include "game/configs/RowPicture.h"
#include "game/data/MyStaticData.h"

namespace game {

std::shared_ptr<const GeneralCfgVo> GeneralCfgLogic::getGeneralInfoByType(uint32_t generalType) {
    auto store = MyStaticData::current();
    if (!store) return nullptr;
    for (const auto& entry : store->generals)
        if (entry.row->generalType == generalType) return entry.row;
    return nullptr;
}

std::shared_ptr<const GeneralUpLevCfgVo> GeneralCfgLogic::getGeneralUpInfoBy(uint32_t generalType,
                                                                             uint32_t level) {
    auto store = MyStaticData::current();
    if (!store) return nullptr;
    // Type and level must both match, since a general type can have a row for each level.
    for (const auto& [key, row] : store->generalUplev)
        if (row->generalType == generalType && row->level == level) return row;
    return nullptr;
}

std::string GeneralCfgLogic::cardUrl(const GeneralCfgVo& row) {
    return RowPicture::url(row.calog, row.icon);
}

}  // namespace game
