#pragma once

#include <cstdint>

#include "game/net/vo/SendVo.h"

namespace game {

// A request record whose body opens with the u16 action and u16 result
// header. Records of messages whose further fields are not declared yet
// carry only this header.
class ActionSendVo : public SendVo {
public:
    uint32_t sAction = 0;
    // 0 in requests unless a message says otherwise.
    uint32_t sResult = 0;

protected:
    explicit ActionSendVo(uint32_t protocol) : SendVo(protocol) {}
    void fields(SendFields& out) const override;
};

}  // namespace game
