#pragma once

#include <cstdint>

#include "game/module/barback/view/ArmyTileGrid.h"

namespace game {

// One trap list of the traps tab: the trap rows of "armyType" walked by id
// from 2 up to the first missing id, less those of one function type, as
// the barracks' army tiles with the count the city holds. This list leaves
// out the tactical traps (function type 2).
class WallsTabPage : public ArmyTileGrid {
public:
    static constexpr uint32_t FIRST_ID = 2;
    static constexpr double TOP = 15;

    WallsTabPage(double width, double height) : WallsTabPage(width, height, 2) {}

protected:
    WallsTabPage(double width, double height, uint32_t excludedFunctionType)
        : ArmyTileGrid(width, height, FIRST_ID, TOP), _excludedFunctionType(excludedFunctionType) {}
    Take accept(const ArmyTypeCfgVo& row) const override;

private:
    uint32_t _excludedFunctionType;
};

// The tactical trap list: every trap kind but the ordinary ones (function type 1).
class WallsTacticalTabPage : public WallsTabPage {
public:
    WallsTacticalTabPage(double width, double height) : WallsTabPage(width, height, 1) {}
};

}  // namespace game
