#pragma once

#include <cstdint>

namespace game {

class MapResourceDataReceiveVo;

// The live count of a gathering: the amount gathered since the start, from
// the server's figures and then once a second. Speeds are in ten-thousandths
// of a unit per second; the fraction of the next unit carries over (a gold
// point shows it, and takes a unit only above one).
class ResourceGatherCount {
public:
    static constexpr uint32_t UNIT = 10000;

    // Restarts from a detail answer at a server time in seconds. `capAtTotal`
    // cuts the count to the march's total.
    void start(const MapResourceDataReceiveVo& detail, int64_t nowSeconds, bool gold, bool capAtTotal);
    // One second more, while the count runs.
    void tick();

    bool playing() const { return _playing; }
    int32_t count() const { return _count; }
    // The fraction of the next unit, 0 to above 1.
    double helpValue() const { return double(_help) / UNIT; }
    // The amount left, never below 0.
    int64_t left() const;
    uint32_t total() const { return _total; }
    // The gathered share of the total; an empty bar for a total of 0.
    double progress() const;
    bool reachedTotal() const { return int64_t(_count) >= int64_t(_total); }

private:
    void add(uint64_t units);

    bool _playing = false;
    bool _gold = false;
    int32_t _count = 0;
    uint64_t _help = 0;
    uint32_t _speed = 0;
    uint32_t _total = 0;
    uint32_t _leftCapa = 0;
};

}  // namespace game
