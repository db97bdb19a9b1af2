#pragma once

#include <string>

#include "game/net/core/Protocol.h"
#include "game/net/manager/SendAction.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request 1001: the game account that the gateway login supplied.
class LoginGameServerSendVo : public SendVo {
public:
    static constexpr uint32_t USER_NAME_WIDTH = 64;
    static constexpr uint32_t USER_PASS_WIDTH = 128;

    LoginGameServerSendVo() : SendVo(Protocol::LOGIN_GAME_SERVER) {}

    std::string userName;
    std::string userPass;

protected:
    void fields(SendFields& out) const override {
        out.sz("userName", userName, USER_NAME_WIDTH).secret();
        out.sz("userPass", userPass, USER_PASS_WIDTH).secret();
    }
};

// Writes request 1001: the account name (64-byte text) and password (128-byte text).
class LoginGameServerSend : public SendAction {
public:
    void processor(const rt::Value& obj) override;
};

}  // namespace game
