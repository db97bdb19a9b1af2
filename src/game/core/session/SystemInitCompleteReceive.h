#pragma once

#include <cstdint>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/session/SystemInitComplete.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5001 action 1: the server time in milliseconds since 1970.
// A reply with any other action carries nothing the client reads.
class SystemInitCompleteReceiveVo : public ReceiveVo {
public:
    SystemInitCompleteReceiveVo() : ReceiveVo(Protocol::SYS_INIT_COMPLETE) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    UInt64 i64ServerTime;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("i64ServerTime", vo.i64ServerTime);
    }
};

// Reply reader of 5001: action 1 sets the server clock. It sits above the
// stores it fills, apart from the request, which the clock sends.
class SystemInitCompleteReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
