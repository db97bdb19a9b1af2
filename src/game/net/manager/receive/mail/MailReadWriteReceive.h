#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5128 (`MAIL_RW`): the action and result header, checked; the
// body is read by its feature.
class MailReadWriteReceive : public HeaderReceive {
public:
    MailReadWriteReceive();
};

}  // namespace game
