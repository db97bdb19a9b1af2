#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/liveness/LivenessVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of message 5028, the day's activity points.
class LivenessActionType {
public:
    static constexpr uint32_t MSG_LIVENESS_ACTION_QUERY = 1;
    static constexpr uint32_t MSG_LIVENESS_ACTION_GET_AWARD = 2;
    // A push of the server.
    static constexpr uint32_t MSG_LIVENESS_ACTION_UPDATE = 3;
};

// Request record of 5028 (`LIVENESS`): the query, or the claim of the point
// reward numbered `index` from 1.
class LivenessSendVo : public SendVo {
public:
    LivenessSendVo();

    uint32_t sAction = 0;
    uint32_t index = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5028: u16 action, u16 0, u32 0, u32 0, u32 `index`, u32 0,
// u16 0, u16 0; 24 bytes.
using LivenessSend = FieldsSendOf<LivenessSendVo>;

// Reply record of 5028.
class LivenessReceiveVo : public ReceiveVo {
public:
    LivenessReceiveVo() : ReceiveVo(Protocol::LIVENESS) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nCurLiveness = 0;
    uint32_t nState = 0;
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t sParam1 = 0;
    uint32_t sCount = 0;
    std::vector<std::shared_ptr<LivenessVo>> stMsg;

    // The body behind the action and result header: points, claimed rewards
    // (bit n-1 for reward n), the next daily reset, two unread words and the
    // progress records; `sCount` is their number.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nCurLiveness", vo.nCurLiveness).n("nState", vo.nState).n("nParam1", vo.nParam1);
        f.n("nParam2", vo.nParam2).s("sParam1", vo.sParam1).list16("stMsg", vo.stMsg);
    }
};

// Reply reader of 5028 (`LIVENESS`). A result other than 0 is shown in the
// error dialog and changes nothing. Otherwise the store takes the points,
// the claimed rewards, the daily reset (of the query only) and every
// progress record, and the liveness views are told.
class LivenessReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
