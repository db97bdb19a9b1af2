#pragma once

#include <cstdint>
#include <vector>

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request record of 5107 (`ALLIANCE_LIST`): how many alliances are wanted and
// the ids already held, which the server leaves out.
class AllianceListSendVo : public SendVo {
public:
    AllianceListSendVo();

    uint32_t nData = 0;
    uint32_t sResult = 0;
    std::vector<uint32_t> idAlliance;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5107: i32 wanted, u16 0, u16 id count, the ids as i32.
using AllianceListSend = FieldsSendOf<AllianceListSendVo>;

// Reply record of 5107: the number of alliances sent, and its result.
class AllianceListReceiveVo {
public:
    uint32_t nData = 0;
    uint32_t sResult = 0;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nData", vo.nData).s("sResult", vo.sResult);
    }
};

// Reply reader of 5107, which has no action. The alliances themselves come
// in 5108; a refusal frees the page asked for, withdraws the join dialog waiting for them and is shown.
class AllianceListReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
