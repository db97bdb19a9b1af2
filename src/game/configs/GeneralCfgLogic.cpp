#include "game/configs/GeneralCfgLogic.h"

#include "game/data/MyStaticData.h"

namespace game {

std::shared_ptr<const GeneralCfgVo> GeneralCfgLogic::getGeneralInfoByType(uint32_t generalType) {
    auto store = MyStaticData::current();
    if (!store) return nullptr;
    for (const auto& entry : store->generals)
        if (entry.row->generalType == generalType) return entry.row;
    return nullptr;
}

std::string GeneralCfgLogic::cardUrl(const GeneralCfgVo& row) {
    return row.calog + "/" + row.icon + ".img";
}

}  // namespace game
