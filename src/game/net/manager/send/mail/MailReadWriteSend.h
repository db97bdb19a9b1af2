#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5128 (`MAIL_RW`): the fields of `MailReadWriteSendVo`, on the game connection.
class MailReadWriteSend : public FieldsSend {
public:
    MailReadWriteSend();
};

}  // namespace game
