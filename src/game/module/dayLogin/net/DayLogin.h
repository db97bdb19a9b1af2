#pragma once

#include <cstdint>
#include <vector>

#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/net/core/Protocol.h"

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of message 5014, the daily sign-in.
class DayLoginAcitonType {
public:
    static constexpr uint32_t QUERY = 1;
    static constexpr uint32_t GET_AWARD = 2;
};

// Request record of 5014 (`DAY_LOGIN`): the state query, or the claim of
// the entry of kind `sData1` (1 cycle, 2 milestone) and day `nData1`.
class DayLoginSendVo : public SendVo {
public:
    DayLoginSendVo();

    uint32_t action = 0;
    uint32_t nData1 = 0;
    uint32_t sData1 = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5014: u16 action, u16 0, u32 0, u32 day, u16 kind, u16 0; 16 bytes.
using DayLoginSend = FieldsSendOf<DayLoginSendVo>;

// Reply record of 5014.
class DayLoginReceveVo : public ReceiveVo {
public:
    DayLoginReceveVo() : ReceiveVo(Protocol::DAY_LOGIN) {}

    uint32_t acton = 0;
    uint32_t totalDay = 0;
    uint32_t nData1 = 0;  // unread
    uint32_t sData1 = 0;  // the kind claimed
    uint32_t sCount = 0;
    std::vector<DataLoginVo> stData;  // `sCount` of them, in a state's answer only

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        head(f, vo);
        entries(f, vo);
    }
    template <class Fields, class Vo>
    static void head(Fields& f, Vo& vo) {
        f.n("totalDay", vo.totalDay).n("nData1", vo.nData1).s("sData1", vo.sData1).s("sCount", vo.sCount);
    }
    template <class Fields, class Vo>
    static void entries(Fields& f, Vo& vo) {
        f.counted("stData", vo.stData, vo.sCount);
    }
};

// Reply reader of 5014. Results other than 0, 2 and 3 are shown in the
// error dialog and the frame is taken all the same, without telling the
// views. The state (1) carries the entries: a milestone entry takes the place
// of the milestone of its day (entries of no milestone day are dropped), any
// other the cycle's. A claim's answer marks the claimed entry (the cycle's,
// or the milestone of the remembered day) claimed; an entry not held stops
// the reading unannounced. The sign-in views are told.
class DayLoginReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    // False when the claimed entry is not held.
    static bool markClaimed(uint32_t claimedKind);
};

}  // namespace game
