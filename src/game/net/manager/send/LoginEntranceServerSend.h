#pragma once

#include "game/net/manager/SendAction.h"

namespace game {

// Writes request 101 (an empty body) on the entrance connection.
class LoginEntranceServerSend : public SendAction {
public:
    void processor(const rt::Value& obj) override;
};

}  // namespace game
