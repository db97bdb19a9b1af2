/*
 * Splits the packed recruitment counters into their fields and returns the store to its starting
 * values on disposal.
 */
#include "game/data/datas/TavernData.h"

namespace game {

void TavernData::setCounters(uint32_t single, uint32_t tenfold) {
    // 30005 gives times1 = 3 and times1max = 5.
    times1 = single / 10000;
    times1max = single % 10000;
    times10 = tenfold / 10000;
    times10max = tenfold % 10000;
}

void TavernData::dataDispose() {
    _list.clear();
    info.reset();
    money1 = money10 = moneyType = 0;
    freeTime = 0;
    times1 = times1max = times10 = times10max = 0;
    flag = 0;
}

}  // namespace game
