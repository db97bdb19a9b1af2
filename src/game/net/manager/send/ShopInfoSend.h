#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5029 (`SHOP_INFO`): the fields of `ShopInfoSendVo`, on the game connection.
class ShopInfoSend : public FieldsSend {
public:
    ShopInfoSend();
};

}  // namespace game
