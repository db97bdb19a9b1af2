#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The fill of the daily-points bar: each shown chest owns an equal share of
// the bar, filled in proportion to the points between its threshold and the
// one before it.
class LivenessBar {
public:
    static constexpr double LEAD = 2;  // the bar always shows a sliver

    // No chests give an empty bar; a segment of no length is full once its
    // threshold is reached; the value never passes `maximum`.
    static double value(const std::vector<uint32_t>& thresholds, uint32_t points, double maximum);
};

}  // namespace game
