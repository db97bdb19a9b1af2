#pragma once

#include "game/net/core/Protocol.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request 101 to the entrance server: an empty body.
class LoginEntranceServerSendVo : public SendVo {
public:
    LoginEntranceServerSendVo() : SendVo(Protocol::LOGIN_ENTRANCE_SERVER) {}
};

}  // namespace game
