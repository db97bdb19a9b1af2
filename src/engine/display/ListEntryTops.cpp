/*
 * Keeps two parallel Fenwick trees, heights and counts, over the same node layout. A full rebuild
 * takes linear time, while a single edit becomes a pair of deltas spread upwards. Prefix questions
 * walk the other way, downwards.
 */
#include "engine/display/ListEntryTops.h"

#include <algorithm>

namespace engine {

void ListEntryTops::assign(const std::vector<int>& heights) {
    const size_t n = heights.size();
    _measured.assign(n, 0);
    _count.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        if (heights[i] >= 0) {
            _measured[i] += heights[i];
            _count[i] += 1;
        }
        // Each node adds itself to its parent once: the whole tree in one pass.
        size_t parent = (i | (i + 1));
        if (parent < n) {
            _measured[parent] += _measured[i];
            _count[parent] += _count[i];
        }
    }
}

// Going from -1 to 20 adds 20 and one entry; from 20 to 35 adds 15 and none.
void ListEntryTops::change(size_t index, int before, int after) {
    if (index >= _measured.size() || before == after) return;
    int64_t height = 0, count = 0;
    if (before >= 0) {
        height -= before;
        count -= 1;
    }
    if (after >= 0) {
        height += after;
        count += 1;
    }
    add(index, height, count);
}

void ListEntryTops::add(size_t index, int64_t height, int64_t count) {
    // With 8 entries, index 4 updates elements 4, 5 and 7.
    for (size_t i = index; i < _measured.size(); i |= i + 1) {
        _measured[i] += height;
        _count[i] = uint32_t(int64_t(_count[i]) + count);
    }
}

ListEntryTops::Sums ListEntryTops::before(size_t count) const {
    Sums sums;
    // Each step drops the lowest set bit: a count of 6 reads element 5 (entries 4-5), then element
    // 3 (entries 0-3).
    for (size_t i = std::min(count, _measured.size()); i > 0; i &= i - 1) {
        sums.measured += _measured[i - 1];
        sums.count += _count[i - 1];
    }
    return sums;
}

}  // namespace engine
