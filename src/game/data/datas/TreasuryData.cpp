/*
 * Compares the expiry with the server clock in whole seconds; an expiry equal to now counts as
 * expired.
 */
#include "game/data/datas/TreasuryData.h"

#include "game/data/HeartBeat.h"

namespace game {

uint32_t TreasuryData::state() const {
    if (!_data) return STATE_NONE;
    const int64_t now = HeartBeat::getInstance().systemDate() / 1000;
    return _data->nExpiredTime > now ? STATE_RUNNING : STATE_EXPIRED;
}

}  // namespace game
