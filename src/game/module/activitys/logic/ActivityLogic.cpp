#include "game/module/activitys/logic/ActivityLogic.h"

#include "game/common/HeartBeat.h"
#include "game/data/datas/ActivityData.h"

namespace game {

bool ActivityLogic::activityOrNotStart(uint32_t type) {
    const auto time = ActivityData::getInstance().getActiviTime(type);
    if (!time) return false;
    const int64_t now = HeartBeat::getInstance().systemDate() / 1000;
    return now >= time->nStartTime && now <= time->nEndTime;
}

}  // namespace game
