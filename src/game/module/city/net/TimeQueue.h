#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5082 (`TIME_QUEUE`); its body's own fields come with its feature.
class TimeQueueSendVo : public ActionSendVo {
public:
    TimeQueueSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using TimeQueueSend = FieldsSendOf<TimeQueueSendVo>;

// Reply reader of 5082 (`TIME_QUEUE`): a result other than 0 is shown as an
// error and ends the reading; the job lists of the actions are read by the
// time-queue logic of the city feature.
class TimeQueueReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
