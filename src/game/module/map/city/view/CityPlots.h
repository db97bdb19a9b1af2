#pragma once

#include <cstdint>

namespace game {

class BuildDataVo;

// Which slots the badges and name plates of the home city label.
class CityPlots {
public:
    // An empty plot, inside or outside the wall.
    static bool isPlot(uint32_t type);
    // Slots drawn from the layout whose type is not the cemetery, altar or
    // prison (by the type of its "buildCommon" row) get a badge and a plate.
    static bool labelled(const BuildDataVo& record);
    // The slot is one of the layout file's.
    static bool inLayout(uint32_t index);
};

}  // namespace game
