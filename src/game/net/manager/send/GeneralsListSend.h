#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5139 (`GENERALS_LIST`): the fields of `GeneralsListSendVo`, on the game connection.
class GeneralsListSend : public FieldsSend {
public:
    GeneralsListSend();
};

}  // namespace game
