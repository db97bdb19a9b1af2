#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/data/vo/activity/ActivityTimeVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/ListSend.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5013, the activities' schedule.
class ActivityTimeActionType {
public:
    // Pushes: the listed activities start, are over.
    static constexpr uint32_t BROADCAST_START = 1;
    static constexpr uint32_t BROADCAST_OVER = 2;
    // Request and reply: every activity with a schedule.
    static constexpr uint32_t QUERY_STARTED_ACTIVITIES = 3;
    // Request: the scheme of one activity type (its detail comes as 5217).
    static constexpr uint32_t QUERY_ACTIVITY_SCHEME = 4;
};

// Request record of 5013 (`ACTIVITY_TIME`), with the activities it is about.
class ActivityTimeSendVo : public ActionSendVo {
public:
    static constexpr const char* COUNT_FIELD = "nCount";
    static constexpr const char* LIST_FIELD = "vos";

    ActivityTimeSendVo();

    std::vector<ActivityTimeVo> vos;

    rt::Value code(const std::any& = {}) override;
    static WireLayout entryLayout();

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5013: u16 action, u16 0, u32 count, then 16-byte entries
// (u32 type, preparation, start and end time).
using ActivityTimeSend = ListSendOf<ActivityTimeSendVo>;

// Reply record of 5013.
class ActivityTimeReceiveVo : public ReceiveVo {
public:
    ActivityTimeReceiveVo() : ReceiveVo(Protocol::ACTIVITY_TIME) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nCount = 0;
    std::vector<std::shared_ptr<ActivityTimeVo>> vos;

    // The body behind the action and result header; `nCount` is the list's size.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.listI32("vos", vo.vos);
    }
};

// Reply reader of 5013: a result other than 0 is shown in the error dialog,
// and nothing more is read.
// A start (1) or an end (2) announces each configured activity by its name;
// the starts, ends and the answer to the query (3) go to the activity store
// and the schedule views are told. A start or end of the cross-kingdom war
// then runs `kingdomWarHooks` (the kingdom list asks for itself again while
// it is on view).
class ActivityTimeReceive : public HeaderReceive {
public:
    // Run, in order, after a start or end that names the cross-kingdom war.
    std::vector<std::function<void()>> kingdomWarHooks;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
