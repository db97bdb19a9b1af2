#pragma once

#include "runtime/display/Sprite.h"

namespace game {

// A decorative curtain strip: two mirrored edge pictures and, when the
// width holds both edges, the middle piece stretched between them, running
// a little under each edge so that no seam shows.
class CurtainsPage : public rt::Sprite {
public:
    static constexpr double OVERLAP = 4;

    explicit CurtainsPage(double width);
};

}  // namespace game
