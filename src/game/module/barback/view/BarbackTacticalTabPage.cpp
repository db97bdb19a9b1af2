/*
 * Chooses the tactical tiles by skipping unwanted rows rather than stopping at them, so rows after
 * a skipped one can still be kept.
 */
#include "game/module/barback/view/BarbackTacticalTabPage.h"

#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/data/type/ArmyType.h"

namespace game {

namespace {

constexpr uint32_t WALL_UNITS = ArmyType::ORIGINAL_TYPE_4;

}  // namespace

ArmyTileGrid::Take BarbackTacticalTabPage::accept(const ArmyTypeCfgVo& row) const {
    return row.original_type == WALL_UNITS || row.function_type == 1 ? Take::Skip : Take::Keep;
}

}  // namespace game
