/*
 * Answers questions about the running timed jobs by scanning one optional list front to back. The
 * single-job lookups mostly share `first`, which stops at the first match, while the counts, the
 * filtered list and the soonest-ending job walk the whole list. Nothing here changes a job; the
 * results share ownership of the stored ones.
 */
#include "game/data/datas/TimeQueueData.h"

#include "game/data/TimeQueueType.h"
#include "game/data/VIPLogic.h"

namespace game {

// Each job is dereferenced before the match sees it, so the list must hold no null pointers.
template <typename Match>
TimeQueueData::Job TimeQueueData::first(Match match) const {
    if (_timeList)
        for (const auto& job : *_timeList)
            if (match(*job)) return job;
    return nullptr;
}

uint32_t TimeQueueData::isHaveQueue(uint32_t type) const {
    uint32_t count = 0;
    if (_timeList)
        for (const auto& job : *_timeList)
            if (job->type == type) ++count;
    return count;
}

TimeQueueData::Job TimeQueueData::getQueueDataById(const UInt64& id) const {
    return first([&](const TimeQueueVo& job) { return job.id == id; });
}

TimeQueueData::Job TimeQueueData::getQueueDataByTargetId(const UInt64& targetId, uint32_t type) const {
    return first([&](const TimeQueueVo& job) { return job.targetId == targetId && job.type == type; });
}

TimeQueueData::List TimeQueueData::getQueueByTypes(uint32_t type, int64_t subType) const {
    List jobs;
    // The sub-type is compared as a signed 64-bit number, which leaves -1 free to mean no filter.
    if (_timeList)
        for (const auto& job : *_timeList)
            if (job->type == type && (subType == -1 || job->subType == subType)) jobs.push_back(job);
    return jobs;
}

TimeQueueData::Job TimeQueueData::getQueueByType(uint32_t type, int64_t subType) const {
    return first([&](const TimeQueueVo& job) {
        return job.type == type && (subType == -1 || job.subType == subType);
    });
}

TimeQueueData::Job TimeQueueData::getTimelastByType(uint32_t type) const {
    Job best;
    // The strict comparison keeps the earlier job on a tie: ends of 900, 500 and 500 yield the
    // second.
    if (_timeList)
        for (const auto& job : *_timeList)
            if (job->type == type && (!best || job->completionMillis() < best->completionMillis()))
                best = job;
    return best;
}

bool TimeQueueData::isHaveQueueId(const UInt64& id) const {
    return first([&](const TimeQueueVo& job) { return job.targetId == id; }) != nullptr;
}

uint32_t TimeQueueData::needShake() const {
    uint32_t free = 0;
    for (uint32_t type : {TimeQueueType::BUILDING, TimeQueueType::TECH, TimeQueueType::ARMY}) {
        const uint32_t allowed = VIPLogic::getInstance().getTimeQueueNum(type);
        const uint32_t running = isHaveQueue(type);
        // Both counts are unsigned, so the test prevents a wrap when more jobs run than are
        // allowed: 2 allowed and 3 running add 0, not a huge number.
        if (allowed > running) free += allowed - running;
    }
    return free;
}

}  // namespace game
