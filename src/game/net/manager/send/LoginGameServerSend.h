#pragma once

#include "game/net/manager/SendAction.h"

namespace game {

// Writes request 1001: the account name (64-byte text) and password (128-byte text).
class LoginGameServerSend : public SendAction {
public:
    void processor(const rt::Value& obj) override;
};

}  // namespace game
