/*
 * Describes a campaign stage row and unpacks its reward text into item entries, parsing it anew on
 * each call.
 */
#include "game/configs/database/vo/CheckPointInfoCfgVo.h"

#include "game/configs/database/ConfigTextList.h"
#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& CheckPointInfoCfgVo::fieldTable() const {
    // typeId is listed apart from id, which is built from type and infotype: type 2 with infotype
    // 7 gives 207.
    return rowFields<CFG_FIELD(CheckPointInfoCfgVo, id), CFG_FIELD(CheckPointInfoCfgVo, typeId),
                     CFG_FIELD(CheckPointInfoCfgVo, name), CFG_FIELD(CheckPointInfoCfgVo, des),
                     CFG_FIELD(CheckPointInfoCfgVo, catalog), CFG_FIELD(CheckPointInfoCfgVo, icon),
                     CFG_FIELD(CheckPointInfoCfgVo, type), CFG_FIELD(CheckPointInfoCfgVo, infotype),
                     CFG_FIELD(CheckPointInfoCfgVo, lev), CFG_FIELD(CheckPointInfoCfgVo, pretypeId),
                     CFG_FIELD(CheckPointInfoCfgVo, awardItem), CFG_FIELD(CheckPointInfoCfgVo, maxAttact)>();
}

std::vector<CfgItemNum> CheckPointInfoCfgVo::awardItemArr() const {
    std::vector<CfgItemNum> out;
    auto entries = ConfigTextList::pairs(awardItem);
    // A leading item type of 0 stands for no rewards and drops the whole list; a 0 further on is
    // passed through as an entry.
    if (entries.empty() || entries.front().first == 0) return out;
    for (auto [type, count] : entries) out.push_back({type, count});
    return out;
}

}  // namespace game
