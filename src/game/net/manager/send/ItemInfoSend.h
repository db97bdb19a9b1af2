#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5031 (`ITEM_INFO`): the fields of `ItemInfoSendVo`, on the game connection.
class ItemInfoSend : public FieldsSend {
public:
    ItemInfoSend();
};

}  // namespace game
