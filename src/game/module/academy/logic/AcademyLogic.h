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
};

}  // namespace game
