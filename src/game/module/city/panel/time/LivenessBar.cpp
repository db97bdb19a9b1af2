/*
 * Turns points into a bar length by finding the first threshold not yet passed and adding its
 * partly filled share to the full ones.
 */
#include "game/module/city/panel/time/LivenessBar.h"

#include <algorithm>

namespace game {

// Thresholds are expected in rising order. With {20, 50, 100}, 35 points and a maximum of 300, k
// is 1 and the fraction 15/30, so the share is 1/3 + 1/6 = 0.5 and the result 152.
double LivenessBar::value(const std::vector<uint32_t>& thresholds, uint32_t points, double maximum) {
    if (thresholds.empty() || maximum <= 0) return 0;
    const double n = double(thresholds.size());
    size_t k = 0;
    while (k < thresholds.size() && points > thresholds[k]) ++k;
    double fraction = 1;
    if (k < thresholds.size()) {
        const double from = k == 0 ? 0 : double(thresholds[k - 1]);
        const double length = double(thresholds[k]) - from;
        const double into = double(points) - from;
        fraction = length > 0 ? std::clamp(into / length, 0.0, 1.0) : (into >= 0 ? 1.0 : 0.0);
    } else {
        // Past the last chest the bar is full, not a share over.
        return maximum;
    }
    const double share = std::min(1.0, double(k) / n) + fraction / n;
    return std::min(maximum, share * maximum + LEAD);
}

}  // namespace game
