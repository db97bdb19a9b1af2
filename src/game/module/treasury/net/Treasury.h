#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/TreasuryItemVo.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5123, the bank.
class TreasuryActionType {
public:
    static constexpr uint32_t QUERY = 1;
    // Deposit cash into a plan (its id, the amount).
    static constexpr uint32_t PUSH = 2;
    // Take it out; the second form once the player has confirmed a warning.
    static constexpr uint32_t GET_OUT = 3;
    static constexpr uint32_t GET_OUT_CONFIRMED = 4;
};

// Request record of 5123 (`BANK_INFO`).
class TreasurySendVo : public ActionSendVo {
public:
    TreasurySendVo();

    uint32_t idData = 0;  // the bank plan
    int32_t nData = 0;    // the amount deposited
    int32_t nCount = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5123: u16 action, u16 0, u32 plan, i32 amount, i32 0; 16 bytes.
using TreasurySend = FieldsSendOf<TreasurySendVo>;

// Reply record of 5123; its protocol stays 0.
class TreasuryReceiveVo : public ReceiveVo {
public:
    int32_t sAction = 0;
    int32_t sResult = 0;
    int32_t idData = 0;
    int32_t nData = 0;
    int32_t nCount = 0;
    std::vector<std::shared_ptr<TreasuryItemVo>> TreasuryList;

    // The body behind the action and result header; `nCount` is the list's size.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idData", vo.idData).n("nData", vo.nData).listI32("TreasuryList", vo.TreasuryList);
    }
};

// Reply reader of 5123 (`BANK_INFO`), its header read as signed: only a
// positive result is an error: traced, and for a deposit or take-out also
// shown in the error dialog, which the query's refusal is not. The last
// investment read becomes the bank's current investment, none without any. The bank views are told, the fund
// detail panel closes after a deposit or a take-out, and the city redraws the bank's flag.
class TreasuryReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
