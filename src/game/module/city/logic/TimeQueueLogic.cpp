/*
 * Looks up and removes timed jobs in TimeQueueData and picks which kind of speed-up a job is
 * offered.
 */
#include "game/module/city/logic/TimeQueueLogic.h"

#include <algorithm>

#include "game/data/CityData.h"
#include "game/data/SpeedupType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/TimeQueueData.h"

namespace game {

std::shared_ptr<TimeQueueVo> TimeQueueLogic::getTimeItem(const UInt64& id) {
    return TimeQueueData::getInstance().getQueueDataById(id);
}

void TimeQueueLogic::removeTimeItem(const UInt64& id) {
    TimeQueueData::List* list = TimeQueueData::getInstance().timeList();
    if (!list) return;
    // The id decides, and only the first match is erased; an unknown id changes nothing.
    auto held = std::find_if(list->begin(), list->end(), [&](const auto& job) { return job->id == id; });
    if (held != list->end()) list->erase(held);
}

uint32_t TimeQueueLogic::getQueueSpeedupType(uint32_t queueType, int64_t time, bool isHelp) {
    // Help is offered only to a player in an alliance and while `isHelp` is false.
    const bool helpOffered = !isHelp && CityData::player && CityData::player->allianceId > 0;
    switch (queueType) {
        case TimeQueueType::BUILDING:
            // Free wins over help, and the limit itself still counts: with 300 seconds free, 300
            // is free and 301 is not.
            if (time <= int64_t{getFreeTimeSec()}) return SpeedupType::FREE;
            return helpOffered ? SpeedupType::HELP : SpeedupType::ITEM;
        case TimeQueueType::TECH:
        case TimeQueueType::RECORVER:
            return helpOffered ? SpeedupType::HELP : SpeedupType::ITEM;
        default:
            return SpeedupType::ITEM;
    }
}

uint32_t TimeQueueLogic::getFreeTimeSec() {
    const VIPLogic& vip = VIPLogic::getInstance();
    // The free time is held in minutes, so 5 gives 300 seconds.
    return (vip.isVip() ? vip.freeBuildTime() : FREE_TIME) * 60;
}

}  // namespace game
