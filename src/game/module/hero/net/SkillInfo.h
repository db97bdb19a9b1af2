#pragma once

#include <cstdint>
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"

#include "game/net/core/UInt64.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request record of 5096 (`SKILL_INFO`): the skills of the city `idUser`.
class SkillInfoSendVo : public SendVo {
public:
    SkillInfoSendVo();

    uint32_t flag = 0;
    uint32_t count = 0;
    UInt64 idUser;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5096: u16 flag 0, u16 count 0, U64Pair city id; 12 bytes.
using SkillInfoSend = FieldsSendOf<SkillInfoSendVo>;

// Reply reader of 5096 (`SKILL_INFO`): the action and result header, checked; the
// body is read by its feature.
class SkillInfoReceive : public HeaderReceive {
public:
    SkillInfoReceive();
};

}  // namespace game
