#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The sums a list of entries with known and unknown heights stands by: for
// the first `count` entries, how many have a measured height and what those
// heights add up to. A list then places an entry from them and its estimate
// for the others, without a walk over the entries before it: a height
// measured or forgotten, and any question, cost the logarithm of the
// entries (a Fenwick tree), so that a long list's changes cost what a short
// one's do.
class ListEntryTops {
public:
    struct Sums {
        int64_t measured = 0;  // the measured heights added
        int64_t count = 0;     // how many entries are measured
    };

    // Starts again from `heights` (-1: not measured).
    void assign(const std::vector<int>& heights);
    // Entry `index`'s height goes from `before` to `after` (-1: not measured).
    void change(size_t index, int before, int after);
    // The sums of the first `count` entries (at most all of them).
    Sums before(size_t count) const;
    size_t size() const { return _measured.size(); }

private:
    void add(size_t index, int64_t height, int64_t count);

    // Element i - 1 holds node i (counted from 1): the sums of the entries
    // after i - lowbit(i) up to i.
    std::vector<int64_t> _measured;
    std::vector<uint32_t> _count;
};

}  // namespace engine
