#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/TimeQueueVo.h"
#include "game/net/core/UInt64.h"

namespace rt {
class ByteArray;
}

namespace game {

// The city's side of message 5082: the speed-up, help and cancel requests,
// and the job lists of the replies written into the time-queue store. A
// request changes nothing here; only the server's answers do.
class TimeQueueNetLogic {
public:
    static TimeQueueNetLogic& getInstance();

    // Speeds a job up by a kind of `SpeedupType`: asking the alliance (3) is
    // sent as a help request, the others as a speed-up with the item named
    // by its type and first data word.
    void speedUp(const UInt64& queueId, uint32_t type, uint32_t itemType = 0, uint32_t itemValue = 0);
    // Cancels a job.
    void requestRemoveQueue(const UInt64& queueId);
    // Helps another player's job.
    void helpQueue(const UInt64& queueId);

    // Each body, behind the action and result words, is a TimeQueueReceiveVo,
    // decoded whole before anything changes. Each fires "task_time_queue_update" for every task job (type
    // 3) and "main_time_queue_update" at its end.
    // The full list: replaces the store's list.
    void synchroAllQueue(rt::ByteArray& bytes);
    // Added jobs, appended; research, training, marches and forging sound.
    void addQueue(rt::ByteArray& bytes);
    // Changed jobs: a held job takes the speed-up time and help flag; then
    // the request lock "time" is released.
    void updateQueue(rt::ByteArray& bytes);
    // Ended or cancelled jobs, removed; research, training and forging
    // sound, building, research, training and forging jobs post their device
    // notification ("systemComm" rows 201, 202, 203, 206), recoveries fire
    // "cure_army_complete" or "cure_wall_complete"; then the request lock
    // "time" is released.
    void removeQueue(rt::ByteArray& bytes);

private:
    // A job as read, with its help flag as sent (the store's rule for it
    // depends on the type of the job it is applied to).
    struct Record {
        std::shared_ptr<TimeQueueVo> job;
        uint32_t helpFlag = 0;
    };

    TimeQueueNetLogic() = default;
    static std::vector<Record> readQueues(rt::ByteArray& bytes);
    static void send(uint32_t action, const UInt64& queueId, uint32_t speedupType = 0, uint32_t itemType = 0,
                     uint32_t itemValue = 0);
};

}  // namespace game
