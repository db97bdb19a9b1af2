#pragma once

#include <cstdint>

#include "game/net/core/Protocol.h"
#include "game/net/manager/SendAction.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request 1002: select (action 1) or remove (action 2) a city of the login list.
class LoginSelectCitySendVo : public SendVo {
public:
    static constexpr uint32_t ACTION_SELECT = 1;
    static constexpr uint32_t ACTION_REMOVE = 2;

    LoginSelectCitySendVo() : SendVo(Protocol::LOGIN_SELECT_CITY) {}

    uint32_t action = ACTION_SELECT;
    uint32_t cityId = 0;

protected:
    void fields(SendFields& out) const override {
        out.s("action", action).s("result", 0).n("cityId", cityId).n("reserved", 0);
    }
};

// Writes request 1002: u16 action, u16 0, u32 city id, u32 0.
class LoginSelectCitySend : public SendAction {
public:
    void processor(const rt::Value& obj) override;
};

}  // namespace game
