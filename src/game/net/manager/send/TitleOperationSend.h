#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5129 (`TITLE_OPERATION`): the fields of `TitleOperationSendVo`, on the game connection.
class TitleOperationSend : public FieldsSend {
public:
    TitleOperationSend();
};

}  // namespace game
