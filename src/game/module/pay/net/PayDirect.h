#pragma once

#include <cstdint>
#include <vector>

#include "game/module/pay/data/PayDirectVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5117, the recharge tiers.
class PayDirectActionType {
public:
    static constexpr uint32_t MSG_GAME_PAY_DIRECT_ACTION_QUERY = 1;
    // Pushes of the server.
    static constexpr uint32_t MSG_GAME_PAY_DIRECT_ACTION_START = 2;
    static constexpr uint32_t MSG_GAME_PAY_DIRECT_ACTION_ADD = 3;
    static constexpr uint32_t MSG_GAME_PAY_DIRECT_ACTION_DEL = 4;
    static constexpr uint32_t MSG_GAME_PAY_DIRECT_ACTION_PAY = 5;
};

// Request record of 5117 (`PAY_DIRECT`): the action alone; the tier list is never sent.
class PayDirectSendVo : public ActionSendVo {
public:
    PayDirectSendVo();

    uint32_t nData1 = 0;
    uint32_t sData = 0;
    uint32_t sCount = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5117: u16 action, u16 0, u32 0, u16 0, u16 count 0; 12 bytes.
using PayDirectSend = FieldsSendOf<PayDirectSendVo>;

// Reply record of 5117; the tiers go straight into the tier store.
class PayDirectReceiveVo : public ReceiveVo {
public:
    PayDirectReceiveVo() : ReceiveVo(Protocol::PAY_DIRECT) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nData1 = 0;
    uint32_t sData = 0;
    uint32_t sCount = 0;
    std::vector<PayDirectVo> stPay;

    // The body behind the action and result header; `sCount` is the list's size.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nData1", vo.nData1).s("sData", vo.sData).list16("stPay", vo.stPay);
    }
};

// Reply reader of 5117. Results 0, 2 (more frames follow) and 3 (the last)
// are accepted; another is shown in the error dialog and changes nothing.
// Each tier refills the held tier of its id in place, or a new one, and by
// action is filed (the query unless its result is 3, which also marks the
// tiers as asked; starts, additions, payments) or removed (4). A frame that
// ends a reply tells the tier views.
class PayDirectReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
