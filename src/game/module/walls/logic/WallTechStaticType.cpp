/*
 * Counts a research item as open once TechInfoData gives it a nonzero level.
 */
#include "game/module/walls/logic/WallTechStaticType.h"

#include "game/data/datas/TechInfoData.h"

namespace game {

bool WallTechStaticType::judgeTechOpenBo(uint32_t techId) {
    return TechInfoData::getInstance().getItemLevel(techId) != 0;
}

}  // namespace game
