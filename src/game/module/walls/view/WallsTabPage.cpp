/*
 * Decides which army rows a trap list shows: traps only, less the function type given to the
 * constructor.
 */
#include "game/module/walls/view/WallsTabPage.h"

#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/module/walls/logic/WallLogic.h"

namespace game {

ArmyTileGrid::Take WallsTabPage::accept(const ArmyTypeCfgVo& row) const {
    return row.original_type == WallLogic::TRAP_ORIGINAL_TYPE && row.function_type != _excludedFunctionType
               ? Take::Keep
               : Take::Skip;
}

}  // namespace game
