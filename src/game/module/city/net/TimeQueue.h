#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/TimeQueueVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of message 5082.
class TimeQueueActionType {
public:
    // The full list of the player's jobs (replies only).
    static constexpr uint32_t SYNCHRO_ALL_QUEUE = 1;
    static constexpr uint32_t ADD_QUEUE = 2;
    // A speed-up request; its reply is only a toast.
    static constexpr uint32_t SPEED_UP_QUEUE = 3;
    static constexpr uint32_t UPDATE_QUEUE_TIME = 4;
    static constexpr uint32_t REMOVE_QUEUE = 5;
    // Cancel a job.
    static constexpr uint32_t REQUEST_REMOVE_QUEUE = 6;
    // Ask the alliance for help on a job.
    static constexpr uint32_t REQUEST_HELP = 7;
    // Help another player's job.
    static constexpr uint32_t USE_HELP = 8;
    // The help state of jobs changed: a toast, then as an update.
    static constexpr uint32_t UPDATE_HELP_STATUS = 9;
};

// Request record of 5082 (`TIME_QUEUE`): one job, and for a speed-up its
// kind (1 free, 2 with an item, 3 the alliance's help) and the item named by
// its type and first data word.
class TimeQueueSendVo : public SendVo {
public:
    TimeQueueSendVo();

    uint32_t action = 0;
    UInt64 queueId;
    uint32_t speedupType = 0;
    uint32_t itemType = 0;
    uint32_t itemValue = 0;

protected:
    // 80 bytes: the action, a zero result, three zero words, a count of 1 and
    // one job record laid out as the server sends them, in which only the id
    // and, as data 1 to 3, the speed-up kind, item type and item value are set.
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using TimeQueueSend = FieldsSendOf<TimeQueueSendVo>;

// One job of a 5082 list: the store's record and its help flag as sent. The
// store keeps the flag by a rule on the job's type (TimeQueueVo::setIsUseHelp),
// applied once the whole record is read.
struct TimeQueueRecord {
    TimeQueueVo job;
    uint32_t isUseHelp = 0;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        auto& job = vo.job;
        f.i64("id", job.id).i64("targetId", job.targetId).n("type", job.type).n("subType", job.subType);
        f.n("playerId", job.playerId).n("startTime", job.startTime).n("endTime", job.endTime);
        f.n("speedUpTime", job.speedUpTime).n("isUseHelp", vo.isUseHelp);
        f.n("data1", job.data1).n("data2", job.data2).n("data3", job.data3).n("data4", job.data4);
    }
};

// Reply record of the job lists of 5082 (actions 1, 2, 4, 5 and 9).
class TimeQueueReceiveVo : public ReceiveVo {
public:
    TimeQueueReceiveVo() : ReceiveVo(Protocol::TIME_QUEUE) {}

    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t nParam3 = 0;
    std::vector<TimeQueueRecord> queues;

    // The body behind the action and result header: three words the client
    // does not use, `nCount` and the jobs.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nParam1", vo.nParam1).n("nParam2", vo.nParam2).n("nParam3", vo.nParam3);
        f.list32("queues", vo.queues);
    }
};

// Reply reader of 5082 (`TIME_QUEUE`). A result other than 0 releases the
// request lock "time", is shown as an error and ends the reading. The job
// lists go to the time-queue logic: the full list (1), added jobs (2, then
// the hospital and wall views hear of a new job), changed jobs (4) and
// removed jobs (5); a speed-up (3) is a toast and nothing more; a help change
// (9) a toast, the changes and a sound. Then the views of running jobs hear
// of it, except after a speed-up.
class TimeQueueReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
