#include "game/module/map/country/logic/ResourceGatherCount.h"

#include <algorithm>
#include <limits>

#include "game/module/map/country/net/MapResourceData.h"

namespace game {

void ResourceGatherCount::add(uint64_t units) {
    const uint64_t room = uint64_t(std::numeric_limits<int32_t>::max()) - uint64_t(_count);
    _count += int32_t(std::min(units, room));
}

void ResourceGatherCount::start(const MapResourceDataReceiveVo& detail, int64_t nowSeconds, bool gold,
                                bool capAtTotal) {
    _playing = false;
    _gold = gold;
    _speed = detail.nCollectSpeed;
    _total = detail.nTotalCapa;
    _leftCapa = detail.nLeftCapa;
    const uint64_t elapsed = uint64_t(std::max<int64_t>(0, nowSeconds - int64_t(detail.nCollectStartTime)));
    // Both factors are below 2^32, so their product fits 64 unsigned bits.
    const uint64_t gathered = std::min<uint64_t>(elapsed, std::numeric_limits<uint32_t>::max()) * _speed;
    _count = 0;
    add(gathered / UNIT);
    _help = gathered % UNIT;
    if (capAtTotal && int64_t(_count) > int64_t(_total))
        _count = int32_t(std::min<uint64_t>(_total, INT32_MAX));
    _playing = detail.nCollectStartTime > 0;
}

void ResourceGatherCount::tick() {
    if (!_playing) return;
    if (_gold) {
        _help += _speed;
        // Every whole unit above one is taken at once; exactly one waits for the next tick.
        if (_help > UNIT) {
            const uint64_t units = (_help - 1) / UNIT;
            _help -= units * UNIT;
            add(units);
        }
    } else if (int64_t(_count) < int64_t(_total)) {
        // The part of a unit carries over, so that the count follows the real speed, a slow one too.
        _help += _speed;
        add(_help / UNIT);
        _help %= UNIT;
    }
}

int64_t ResourceGatherCount::left() const {
    return std::max<int64_t>(0, int64_t(_leftCapa) - _count);
}

double ResourceGatherCount::progress() const {
    if (_total == 0) return 0;
    return std::min(1.0, double(std::max(0, _count)) / double(_total));
}

}  // namespace game
