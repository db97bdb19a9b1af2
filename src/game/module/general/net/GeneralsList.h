#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

#include <cstdint>

namespace game {

// Request record of 5139 (`GENERALS_LIST`); its list is never sent.
class GeneralsListSendVo : public ActionSendVo {
public:
    GeneralsListSendVo();

    uint32_t nData1 = 0;
    uint32_t sData1 = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5139: u16 action, u16 0, u32, u16, u16 count 0; 12 bytes.
using GeneralsListSend = FieldsSendOf<GeneralsListSendVo>;

// Reply reader of 5139 (`GENERALS_LIST`): the action and result header, checked; the
// body is read by its feature.
class GeneralsListReceive : public HeaderReceive {
public:
    GeneralsListReceive();
};

}  // namespace game
