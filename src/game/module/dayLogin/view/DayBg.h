#pragma once

#include "runtime/display/Sprite.h"

namespace game {

// The sign-in window's frame, `height` high: two halves side by side, the
// right one the left mirrored, each "img_dayLoginUp" at the top,
// "img_dayLoginDown" ending at the height and copies of "img_dayLoginMid"
// between them, each over the piece above by 1 px.
class DayBg : public rt::Sprite {
public:
    explicit DayBg(double height);
};

}  // namespace game
