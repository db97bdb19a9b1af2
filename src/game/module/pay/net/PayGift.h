#pragma once

#include <cstdint>

#include "game/data/vo/pay/PayGiftReceiveVo.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of message 5118: the gift packs (1 to 5), the cumulative-
// recharge goals (6 to 10) and the end of a query (11).
class PayGiftActionType {
public:
    static constexpr uint32_t MSG_GAME_PAY_GIFT_ACTION_GIFT_QUERY = 1;
    static constexpr uint32_t MSG_GAME_PAY_GIFT_ACTION_GIFT_START = 2;
    static constexpr uint32_t MSG_GAME_PAY_GIFT_ACTION_GIFT_ADD = 3;
    static constexpr uint32_t MSG_GAME_PAY_GIFT_ACTION_GIFT_DEL = 4;
    static constexpr uint32_t MSG_GAME_PAY_GIFT_ACTION_GIFT_PAY = 5;
    static constexpr uint32_t MSG_GAME_PAY_GIFT_ACTION_TOTAL_QUERY = 6;
    static constexpr uint32_t MSG_GAME_PAY_GIFT_ACTION_TOTAL_START = 7;
    static constexpr uint32_t MSG_GAME_PAY_GIFT_ACTION_TOTAL_ADD = 8;
    static constexpr uint32_t MSG_GAME_PAY_GIFT_ACTION_TOTAL_DEL = 9;
    static constexpr uint32_t MSG_GAME_PAY_GIFT_ACTION_TOTAL_GET = 10;
    static constexpr uint32_t MSG_GAME_PAY_GIFT_ACTION_QUERY_END = 11;
};

// Request record of 5118 (`PAY_GIFT`): a query, or the claim of goal `idData`.
class PayGiftSendVo : public ActionSendVo {
public:
    PayGiftSendVo();

    uint32_t idData = 0;
    uint32_t nGotCount = 0;
    uint32_t nMaxGetCount = 0;
    uint32_t nStartTime = 0;
    uint32_t nEndTime = 0;
    uint32_t nData1 = 0;
    uint32_t nData2 = 0;
    uint32_t nData3 = 0;
    uint32_t sData = 0;
    uint32_t sCount = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5118: u16 action, u16 0, then ten u32 (`sData` and the
// count 32 bits wide here); 44 bytes.
using PayGiftSend = FieldsSendOf<PayGiftSendVo>;

// Reply reader of 5118, one pack or goal per frame. Results 0, 2 and 3 are
// accepted; another is shown in the error dialog and changes nothing. The
// end of a query (11) tells the pack and goal views and carries nothing
// more. Otherwise the body is read into a record the store keeps: by
// action it is filed or removed as a pack or a goal (a query's frame marks
// the packs, or goals, as asked and files it unless its result is 3). A frame that is not a query's and ends
// a reply tells the pack and goal views.
class PayGiftReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
