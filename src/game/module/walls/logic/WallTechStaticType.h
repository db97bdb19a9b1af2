#pragma once

#include <cstdint>

namespace game {

// The research items that open the wall's features.
class WallTechStaticType {
public:
    // Repairing damaged traps.
    static constexpr uint32_t Wall_hospital_trainning_start = 80;

    // Whether that research has a completed level.
    static bool judgeTechOpenBo(uint32_t techId);
};

}  // namespace game
