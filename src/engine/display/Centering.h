#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/display/DisplayObject.h"

namespace engine {

// Half of a layout difference as views centre things: the difference as a
// 32-bit signed whole number (truncated, wrapping; not a number counts as
// 0), shifted right by one bit, so -3.5 gives -2 and 7.9 gives 3.
inline int32_t halfShift(double difference) {
    if (!std::isfinite(difference)) return 0;
    double wrapped = std::fmod(std::trunc(difference), 4294967296.0);
    int32_t whole = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(wrapped)));
    return whole >> 1;
}

// A picture made for one aspect class would leave bands of black on
// another (portrait above all): it is enlarged, evenly, until it covers the
// area, never made smaller, and centred on it.
inline void coverArea(rt::DisplayObject& picture, double width, double height) {
    const double cover = std::max({1.0, width / picture.width(), height / picture.height()});
    if (std::isfinite(cover) && cover > 1) {
        picture.setScaleX(cover);
        picture.setScaleY(cover);
    }
    picture.setX(halfShift(width - picture.width()));
    picture.setY(halfShift(height - picture.height()));
}

}  // namespace engine
