#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5127 (`MAIL_ACTION`): the fields of `MailActionSendVo`, on the game connection.
class MailActionSend : public FieldsSend {
public:
    MailActionSend();
};

}  // namespace game
