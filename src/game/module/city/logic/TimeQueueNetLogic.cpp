#include "game/module/city/logic/TimeQueueNetLogic.h"

#include <algorithm>
#include <string>

#include "engine/core/Pools.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/SpeedupType.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/module/city/net/TimeQueue.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/SendActionManager.h"
#include "game/sound/SoundManager.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

using A = TimeQueueActionType;
using T = TimeQueueType;

void dispatch(const std::string& type) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type);
}

void playSound(const char* id) {
    SoundManager::getInstance().playSound(id);
}

void taskUpdate(const TimeQueueVo& job) {
    if (job.type == T::TASK) dispatch(EventType::TASK_TIME_QUEUE_UPDATE);
}

TimeQueueData::List& storedList() {
    TimeQueueData& store = TimeQueueData::getInstance();
    if (!store.timeList()) store.setTimeList({});
    return *store.timeList();
}

const char* addedSound(uint32_t type) {
    switch (type) {
        case T::TECH:
            return "2006";
        case T::EQUIP:
            return "2010";
        case T::ARMY:
            return "2003";
        case T::MARCH:
            return "2013";
        default:
            return nullptr;
    }
}

const char* finishedSound(uint32_t type) {
    switch (type) {
        case T::TECH:
            return "2007";
        case T::EQUIP:
            return "2011";
        case T::ARMY:
            return "2004";
        default:
            return nullptr;
    }
}

}  // namespace

TimeQueueNetLogic& TimeQueueNetLogic::getInstance() {
    static TimeQueueNetLogic instance;
    return instance;
}

void TimeQueueNetLogic::send(uint32_t action, const UInt64& queueId, uint32_t speedupType, uint32_t itemType,
                             uint32_t itemValue) {
    TimeQueueSendVo vo;
    vo.action = action;
    vo.queueId = queueId;
    vo.speedupType = speedupType;
    vo.itemType = itemType;
    vo.itemValue = itemValue;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void TimeQueueNetLogic::speedUp(const UInt64& queueId, uint32_t type, uint32_t itemType, uint32_t itemValue) {
    send(type == SpeedupType::HELP ? A::REQUEST_HELP : A::SPEED_UP_QUEUE, queueId, type, itemType, itemValue);
}

void TimeQueueNetLogic::requestRemoveQueue(const UInt64& queueId) {
    send(A::REQUEST_REMOVE_QUEUE, queueId);
}

void TimeQueueNetLogic::helpQueue(const UInt64& queueId) {
    send(A::USE_HELP, queueId);
}

std::vector<TimeQueueNetLogic::Record> TimeQueueNetLogic::readQueues(rt::ByteArray& bytes) {
    WireReader in(bytes);
    in.skip(LEAD_IN_SIZE);
    const uint32_t count = in.countU32(QUEUE_RECORD_SIZE);
    std::vector<Record> records;
    records.reserve(count);  // bounded by the bytes left
    for (uint32_t i = 0; i < count; ++i) {
        auto job = std::make_shared<TimeQueueVo>();
        job->id = in.u64Pair();
        job->targetId = in.u64Pair();
        job->type = in.u32();
        job->subType = in.u32();
        job->playerId = in.u32();
        job->startTime = in.u32();
        job->endTime = in.i32();
        job->speedUpTime = in.i32();
        const uint32_t helpFlag = in.u32();
        job->setIsUseHelp(helpFlag);  // after the type, which the rule reads
        job->data1 = in.u32();
        job->data2 = in.u32();
        job->data3 = in.u32();
        job->data4 = in.u32();
        records.push_back({std::move(job), helpFlag});
    }
    return records;
}

void TimeQueueNetLogic::synchroAllQueue(rt::ByteArray& bytes) {
    TimeQueueData::List jobs;
    for (auto& record : readQueues(bytes)) jobs.push_back(std::move(record.job));
    TimeQueueData::getInstance().setTimeList(jobs);
    for (const auto& job : jobs) taskUpdate(*job);
    dispatch(EventType::MAIN_TIME_QUEUE_UPDATE);
}

void TimeQueueNetLogic::addQueue(rt::ByteArray& bytes) {
    for (const Record& added : readQueues(bytes)) {
        storedList().push_back(added.job);
        taskUpdate(*added.job);
        if (const char* sound = addedSound(added.job->type)) playSound(sound);
    }
    dispatch(EventType::MAIN_TIME_QUEUE_UPDATE);
}

void TimeQueueNetLogic::updateQueue(rt::ByteArray& bytes) {
    for (const Record& changed : readQueues(bytes)) {
        if (auto held = TimeQueueData::getInstance().getQueueDataById(changed.job->id)) {
            held->speedUpTime = changed.job->speedUpTime;
            held->setIsUseHelp(changed.helpFlag);
        }
        taskUpdate(*changed.job);
    }
    dispatch(EventType::MAIN_TIME_QUEUE_UPDATE);
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::TIME);
}

void TimeQueueNetLogic::removeQueue(rt::ByteArray& bytes) {
    for (const Record& removed : readQueues(bytes)) {
        const TimeQueueVo* record = removed.job.get();
        if (auto* list = TimeQueueData::getInstance().timeList()) {
            auto held = std::find_if(list->begin(), list->end(),
                                     [&](const auto& job) { return job->id == record->id; });
            if (held != list->end()) list->erase(held);
        }
        taskUpdate(*record);
        if (const char* sound = finishedSound(record->type)) playSound(sound);
        if (record->type == T::RECORVER && record->subType == TimeQueueSubType::WALL_RECORVER)
            dispatch(EventType::CURE_WALL_COMPLETE);
        if (record->type == T::RECORVER && record->subType == TimeQueueSubType::HOSPITAL_RECORVER)
            dispatch(EventType::CURE_ARMY_COMPLETE);
    }
    dispatch(EventType::MAIN_TIME_QUEUE_UPDATE);
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::TIME);
}

}  // namespace game
