#pragma once

#include "game/module/barback/view/ArmyTileGrid.h"

namespace game {

// The barracks' tab of tactical troops: the rows from id 2 up to the first
// missing id that are neither wall units nor normal troops.
class BarbackTacticalTabPage : public ArmyTileGrid {
public:
    static constexpr double TOP = 5;

    BarbackTacticalTabPage(double width, double height) : ArmyTileGrid(width, height, 2, TOP) {}

protected:
    Take accept(const ArmyTypeCfgVo& row) const override;
};

}  // namespace game
