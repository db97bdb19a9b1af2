#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5126 (`MAIL_LIST`): the fields of `MailListSendVo`, on the game connection.
class MailListSend : public FieldsSend {
public:
    MailListSend();
};

}  // namespace game
