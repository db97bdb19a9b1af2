#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

// The content rectangle of the dialog looks: inset 23 from the left and 26
// from the top, 46 narrower and 52 lower than the whole, in whole numbers.
struct AlertViewRect {
    static constexpr uint32_t X = 23;
    static constexpr uint32_t Y = 26;

    uint32_t x = X;
    uint32_t y = Y;
    uint32_t width = 0;
    uint32_t height = 0;

    void fitWidth(double outer) { width = whole(outer - 2.0 * X); }
    void fitHeight(double outer) { height = whole(outer - 2.0 * Y); }

private:
    static uint32_t whole(double value) {
        return std::isfinite(value) && value > 0 ? static_cast<uint32_t>(std::min(value, 4294967295.0)) : 0;
    }
};

}  // namespace game
