#pragma once

#include <cstdint>
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"

#include "game/net/core/UInt64.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request record of 5120 (`PRISON_INFO`): a prison action and its 64-bit parameter.
class PrisonInfoSendVo : public SendVo {
public:
    PrisonInfoSendVo();

    uint32_t action = 0;
    UInt64 i64Data;
    uint32_t nCount = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5120: u16 action, u16 0, U64Pair parameter, u32 0; 16 bytes.
using PrisonInfoSend = FieldsSendOf<PrisonInfoSendVo>;

// Reply reader of 5120 (`PRISON_INFO`): the action and result header, checked; the
// body is read by its feature.
class PrisonInfoReceive : public HeaderReceive {
public:
    PrisonInfoReceive();
};

}  // namespace game
