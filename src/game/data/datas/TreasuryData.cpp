#include "game/data/datas/TreasuryData.h"

#include "game/common/HeartBeat.h"

namespace game {

uint32_t TreasuryData::state() const {
    if (!_data) return 0;
    return int64_t{_data->nExpiredTime} * 1000 > HeartBeat::getInstance().systemDate() ? 1 : 2;
}

}  // namespace game
