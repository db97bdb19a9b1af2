#include "game/data/tables/ArmyTypeCfgLogic.h"

#include "game/configs/RowPicture.h"
#include "game/data/MyStaticData.h"

namespace game {

std::shared_ptr<const ArmyTypeCfgVo> ArmyTypeCfgLogic::getArmyTypeCfgVoByType(uint32_t armyType) {
    auto store = MyStaticData::current();
    if (!store) return nullptr;
    // Rows are keyed by their id, so the row under the key is the one asked
    // for unless the file keyed it otherwise.
    auto row = store->armyType.get(armyType);
    if (row && row->id == armyType) return row;
    for (const auto& entry : store->armyType) {
        if (entry.row->id == armyType) return entry.row;
    }
    return nullptr;
}

std::string ArmyTypeCfgLogic::getArmyUrl(const ArmyTypeCfgVo& row) {
    return RowPicture::url(row.catalog, row.icon);
}

}  // namespace game
