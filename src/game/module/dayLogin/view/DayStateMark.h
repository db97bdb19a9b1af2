#pragma once

#include <cstdint>

#include "runtime/display/DisplayObjectContainer.h"

namespace game {

// The mark of a sign-in entry's state, centred on a frame of `width` ×
// `height` at the parent's origin: "img_dayLoginCanReceive" while claimable,
// "img_dayLoginHasReceive" once claimed, none otherwise. It replaces the
// parent's previous mark, held in `mark`, and takes no touches.
void showStateMark(rt::DisplayObjectContainer& parent, rt::DisplayObjectPtr& mark, uint32_t state,
                   double width, double height);

}  // namespace game
