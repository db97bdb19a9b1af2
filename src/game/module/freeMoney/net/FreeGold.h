#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/module/freeMoney/data/FreeGoldVo.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Request record of 5119 (`FREE_GOLD`): a query, or the claim of the goal
// type `sData1` (actions of `FreeGoldType`).
class FreeGoldSendVo : public ActionSendVo {
public:
    FreeGoldSendVo();

    uint32_t nData1 = 0;
    uint32_t sData1 = 0;
    uint32_t sCount = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5119: u16 action, u16 0, u32 0, u16 goal type, u16 0; 12 bytes.
using FreeGoldSend = FieldsSendOf<FreeGoldSendVo>;

// Reply record of 5119.
class FreeGoldReceiveVo : public ReceiveVo {
public:
    FreeGoldReceiveVo();

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nData1 = 0;
    uint32_t sData1 = 0;
    uint32_t sCount = 0;
    std::vector<std::shared_ptr<FreeGoldVo>> stMsg;
};

// Reply reader of 5119. Only result 0 is accepted; another is shown in the
// error dialog and changes no goal (a refused claim only ends the wait of
// the claim buttons, which `IFreeGoldClaim` tells). The body: u32 (unread), u16 the goal
// type claimed, u16 count and 28-byte goals (u16 type, u16 state, six
// u32), each filed by its type; a claim (2) marks the claimed goal taken.
// The free-gold views are told.
class FreeGoldReceive : public HeaderReceive {
public:
    static constexpr size_t GOAL_SIZE = 28;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
