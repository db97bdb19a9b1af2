#pragma once

#include <cstdint>

#include "game/net/core/Protocol.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request 5004: the resource amounts (ResourceInfoActionType).
class CityResourceInfoSendVo : public SendVo {
public:
    CityResourceInfoSendVo() : SendVo(Protocol::CITY_RESOURECE_INFO) {}
    explicit CityResourceInfoSendVo(uint32_t action) : CityResourceInfoSendVo() { this->action = action; }

    uint32_t action = 0;  // 16 bits on the wire

protected:
    void fields(SendFields& out) const override { out.s("action", action).s("result", 0); }
};

}  // namespace game
