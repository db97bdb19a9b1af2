#pragma once

#include "game/net/manager/SendAction.h"

namespace game {

// Writes request 1002: u16 action, u16 0, u32 city id, u32 0.
class LoginSelectCitySend : public SendAction {
public:
    void processor(const rt::Value& obj) override;
};

}  // namespace game
