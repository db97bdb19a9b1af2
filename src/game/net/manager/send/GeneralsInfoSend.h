#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5138 (`GENERALS_INFO`): the fields of `GeneralsInfoSendVo`, on the game connection.
class GeneralsInfoSend : public FieldsSend {
public:
    GeneralsInfoSend();
};

}  // namespace game
