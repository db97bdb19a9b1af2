#pragma once

#include <cstdint>

namespace game {

class BuildDataVo;

// Which slots the home city draws, and which of them the badges and name plates label.
class CityPlots {
public:
    // An empty plot, inside or outside the wall.
    static bool isPlot(uint32_t type);
    // The slot holds what the city draws: a building the server sent (it has
    // an id) or an empty plot. A slot the server sent nothing for keeps its
    // layout type, which is no building of the player's: nothing is drawn there.
    static bool drawn(const BuildDataVo& record);
    // Slots drawn from the layout whose type is not the cemetery, altar or
    // prison (by the type of its "buildCommon" row) get a badge and a plate.
    static bool labelled(const BuildDataVo& record);
    // The slot is one of the layout file's.
    static bool inLayout(uint32_t index);
};

}  // namespace game
