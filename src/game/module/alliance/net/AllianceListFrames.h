#pragma once

#include <cstdint>

namespace game {

// The results of the alliance's list replies that may span frames: 0 the
// whole list, 2 a frame with more to follow, 3 the last frame. The readers
// file each frame at once and tell their views after 0 or 3.
class AllianceListFrames {
public:
    static constexpr uint32_t WHOLE = 0;
    static constexpr uint32_t MORE = 2;
    static constexpr uint32_t LAST = 3;

    static bool accepted(uint32_t result) { return result == WHOLE || result == MORE || result == LAST; }
    static bool complete(uint32_t result) { return result == WHOLE || result == LAST; }
};

}  // namespace game
