#pragma once

#include <cstdint>

namespace game {

// The academy's rules over the research store.
class AcademyLogic {
public:
    // The research states: asked for while the store holds none, else the
    // academy views are told to draw what it holds.
    static void getTechAllInfo();
    // Tells the academy views (`ITechUpdate`) of a tech, or of all with 0.
    static void updateInfo(uint32_t techId = 0);
    // For every researched technology (level above 0) whose current level
    // row carries the effect, the effect values of all its levels from 1 to
    // the current one; the total divided by 100.
    static double getTotalEffevtValue(uint32_t effect);
};

}  // namespace game
