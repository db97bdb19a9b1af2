#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/manager/SendAction.h"
#include "game/net/vo/ReceiveVo.h"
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

// Reply record of 101, no action and result header: the server line and the game server's address.
class LoginEntranceServerReceiveVo : public ReceiveVo {
public:
    static constexpr size_t ADDRESS_WIDTH = 16;

    LoginEntranceServerReceiveVo() : ReceiveVo(Protocol::LOGIN_ENTRANCE_SERVER) {}

    uint32_t line = 0;
    std::string host;
    uint32_t port = 0;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("line", vo.line).sz("host", vo.host, ADDRESS_WIDTH).n("port", vo.port);
    }
};

// Reply 101: the body of LoginEntranceServerReceiveVo. Stores it in
// GameConfig, then leaves the entrance for the game server.
class LoginEntranceServerReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
