/*
 * Sends the requests about running jobs and applies the server's job lists to the shared
 * time-queue store. The requests all go through `send`, which fills one record and leaves the
 * store alone. The four reply handlers first decode the whole body with `readQueues`, then change
 * the store, fire the task event for jobs of type TASK and close with the main update event. The
 * handlers for changed and removed jobs stop the TIME cooldown after that event.
 */
#include "game/module/city/logic/TimeQueueNetLogic.h"

#include <string>

#include "engine/core/Pools.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/SpeedupType.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/tables/CommUtil.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/TimeQueueLogic.h"
#include "game/module/city/net/TimeQueue.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/SendActionManager.h"
#include "game/pusher/PusherFecade.h"
#include "game/sound/SoundManager.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

using A = TimeQueueActionType;
using T = TimeQueueType;

// Without an event dispatcher the event is dropped silently; the store changes made before it
// stand.
void dispatch(const std::string& type) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type);
}

void playSound(const char* id) {
    SoundManager::getInstance().playSound(id);
}

void taskUpdate(const TimeQueueVo& job) {
    if (job.type == T::TASK) dispatch(EventType::TASK_TIME_QUEUE_UPDATE);
}

// Puts an empty list into the store when it has none yet, so that an added job can be appended
// even before a full list has arrived.
TimeQueueData::List& storedList() {
    TimeQueueData& store = TimeQueueData::getInstance();
    if (!store.timeList()) store.setTimeList({});
    return *store.timeList();
}

// Null means the type has no sound, so callers must test the result before playing it. A building
// job, for one, starts silently.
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

// Differs from the sounds of added jobs in more than the ids: a march sounds when it is added but
// gives null here.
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

// The "systemComm" row of the notification of a finished job, 0 for none.
int64_t finishedNotice(uint32_t type) {
    switch (type) {
        case T::BUILDING:
            return 201;
        case T::TECH:
            return 202;
        case T::ARMY:
            return 203;
        case T::EQUIP:
            return 206;
        default:
            return 0;
    }
}

// The row's `param` names a text of the names table: its pieces between "_"
// are the title and the message. Without the row or the text nothing is posted.
void notifyFinished(int64_t row) {
    // An empty text ends the work here, before any splitting.
    const std::string text = TypeTexts::dbName(CommUtil::getParam(row));
    if (text.empty()) return;
    const size_t titleEnd = text.find('_');
    if (titleEnd == std::string::npos) {
        PusherFecade::getInstance().notification(text);
        return;
    }
    // Searching from one past the first "_" finds the end of the message, so a third piece is cut
    // off rather than joined to it.
    const size_t messageEnd = text.find('_', titleEnd + 1);
    const size_t messageLength =
        messageEnd == std::string::npos ? std::string::npos : messageEnd - titleEnd - 1;
    // For "Done_Barracks_x" the separators are at 4 and 13: the title is the first 4 characters,
    // and the message starts at 5 with length 13 - 4 - 1 = 8, "Barracks". With a single "_" the
    // length is npos, which takes the rest of the text.
    PusherFecade::getInstance().notification(text.substr(0, titleEnd),
                                             text.substr(titleEnd + 1, messageLength));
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

// The kind picks the action, yet it is also sent as `speedupType` in both cases, as are the item
// words.
void TimeQueueNetLogic::speedUp(const UInt64& queueId, uint32_t type, uint32_t itemType, uint32_t itemValue) {
    send(type == SpeedupType::HELP ? A::REQUEST_HELP : A::SPEED_UP_QUEUE, queueId, type, itemType, itemValue);
}

// The id alone names the job; the speed-up and item words go out as their default 0.
void TimeQueueNetLogic::requestRemoveQueue(const UInt64& queueId) {
    send(A::REQUEST_REMOVE_QUEUE, queueId);
}

void TimeQueueNetLogic::helpQueue(const UInt64& queueId) {
    send(A::USE_HELP, queueId);
}

// Builds new job objects without touching the store. The flag is kept beside the job because
// `updateQueue` applies it to a different object, the held one.
std::vector<TimeQueueNetLogic::Record> TimeQueueNetLogic::readQueues(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto body = FieldsRead::record<TimeQueueReceiveVo>(in);
    std::vector<Record> records;
    records.reserve(body.queues.size());
    for (TimeQueueRecord& read : body.queues) {
        // Moves just the `job` member out of the record, so `read.isUseHelp` can still be read
        // below.
        auto job = std::make_shared<TimeQueueVo>(std::move(read.job));
        job->setIsUseHelp(read.isUseHelp);  // after the type, which the rule reads
        records.push_back({std::move(job), read.isUseHelp});
    }
    return records;
}

void TimeQueueNetLogic::synchroAllQueue(rt::ByteArray& bytes) {
    TimeQueueData::List jobs;
    for (auto& record : readQueues(bytes)) jobs.push_back(std::move(record.job));
    // The store gets the new list before any event fires, so a listener that reads it no longer
    // finds the old jobs. An empty reply empties the list and still fires the main event.
    TimeQueueData::getInstance().setTimeList(jobs);
    for (const auto& job : jobs) taskUpdate(*job);
    dispatch(EventType::MAIN_TIME_QUEUE_UPDATE);
}

void TimeQueueNetLogic::addQueue(rt::ByteArray& bytes) {
    for (const Record& added : readQueues(bytes)) {
        // The store shares this very object with the record. The job is filed before its task
        // event, but later jobs of the same reply are not in the list yet at that moment.
        storedList().push_back(added.job);
        taskUpdate(*added.job);
        if (const char* sound = addedSound(added.job->type)) playSound(sound);
    }
    dispatch(EventType::MAIN_TIME_QUEUE_UPDATE);
}

void TimeQueueNetLogic::updateQueue(rt::ByteArray& bytes) {
    for (const Record& changed : readQueues(bytes)) {
        // The held job is edited in place and takes over two values; other differences in the
        // reply are ignored. An id the store does not hold adds nothing, though a task job still
        // fires its event.
        if (auto held = TimeQueueLogic::getTimeItem(changed.job->id)) {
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
        // Everything below works from the reply's record, not from the held job, so sounds,
        // notifications and events also follow for an id the store does not hold.
        const TimeQueueVo* record = removed.job.get();
        TimeQueueLogic::removeTimeItem(record->id);
        taskUpdate(*record);
        if (const char* sound = finishedSound(record->type)) playSound(sound);
        // Row 0 counts as false and posts nothing. An ARMY job plays "2004" and posts row 203,
        // while a BUILDING job plays nothing and posts row 201.
        if (const int64_t notice = finishedNotice(record->type)) notifyFinished(notice);
        // The subtype is tested together with the type, so the same subtype number on a job of
        // another type fires no recovery event.
        if (record->type == T::RECORVER && record->subType == TimeQueueSubType::WALL_RECORVER)
            dispatch(EventType::CURE_WALL_COMPLETE);
        if (record->type == T::RECORVER && record->subType == TimeQueueSubType::HOSPITAL_RECORVER)
            dispatch(EventType::CURE_ARMY_COMPLETE);
    }
    dispatch(EventType::MAIN_TIME_QUEUE_UPDATE);
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::TIME);
}

}  // namespace game
