#pragma once

#include <cstddef>

#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/manager/SendAction.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request 101 to the entrance server: an empty body.
class LoginEntranceServerSendVo : public SendVo {
public:
    LoginEntranceServerSendVo() : SendVo(Protocol::LOGIN_ENTRANCE_SERVER) {}
};

// Writes request 101 (an empty body) on the entrance connection.
class LoginEntranceServerSend : public SendAction {
public:
    void processor(const rt::Value& obj) override;
};

// Reply 101: u32 line, the game server's address (16-byte text) and u32 port.
// Stores them in GameConfig, then leaves the entrance for the game server.
class LoginEntranceServerReceive : public ReceiveAction {
public:
    static constexpr size_t ADDRESS_WIDTH = 16;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
