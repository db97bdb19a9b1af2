#pragma once

#include "runtime/display/Sprite.h"

namespace game {

// A decorative curtain strip: two mirrored edge pictures and, when the
// width holds both edges, the middle piece stretched between them.
class CurtainsPage : public rt::Sprite {
public:
    explicit CurtainsPage(double width);
};

}  // namespace game
