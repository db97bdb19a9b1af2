#pragma once

#include "engine/display/BaseSprite.h"

namespace game {

// The parchment footer under the recharge window and the pack window: a
// column of edge pictures at each side, the right one mirrored, the
// parchment stretched between them and tucked under both.
class BuyLowLine : public engine::BaseSprite {
public:
    static constexpr const char* EDGE = "img_yangpijuan_";
    static constexpr const char* MIDDLE = "img_yangpijuan";
    // Neighbouring edge pictures overlap by this much, and the parchment reaches half of it under each
    // column.
    static constexpr double OVERLAP = 5;
    static constexpr double TUCK = 10;

    BuyLowLine(double width, double height);
};

}  // namespace game
