#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/module/freeMoney/data/FreeGoldVo.h"
#include "game/net/core/Protocol.h"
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
    FreeGoldReceiveVo() : ReceiveVo(Protocol::FREE_GOLD) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nData1 = 0;
    uint32_t sData1 = 0;
    uint32_t sCount = 0;
    std::vector<std::shared_ptr<FreeGoldVo>> stMsg;

    // The body behind the action and result header; `sCount` is the list's size.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nData1", vo.nData1).s("sData1", vo.sData1).list16("stMsg", vo.stMsg);
    }
};

// Reply reader of 5119. Only result 0 is accepted; another is shown in the
// error dialog and changes no goal (a refused claim only ends the wait of
// the claim buttons, which `IFreeGoldClaim` tells). Each goal read is filed
// by its type; a claim (2) marks the claimed goal (`sData1`) taken. The
// free-gold views are told.
class FreeGoldReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
