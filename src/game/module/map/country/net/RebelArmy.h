#pragma once

#include <cstdint>
#include <vector>

#include "game/module/map/country/data/RebelArmyVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request record of 5240 (`REBEL_ARMY`): always the four u16 values 1, 0, 0, 0.
class RebelArmySendVo : public SendVo {
public:
    RebelArmySendVo();

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using RebelArmySend = FieldsSendOf<RebelArmySendVo>;

// Reply record of 5240.
class RebelArmyReceiveVo : public ReceiveVo {
public:
    RebelArmyReceiveVo() : ReceiveVo(Protocol::REBEL_ARMY) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t sParam = 0;
    uint32_t sCount = 0;
    std::vector<RebelArmyVo> stMsg;

    // The whole body: the action, then, when more follows, the levels.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sAction", vo.sAction);
        levels(f, vo);
    }
    template <class Fields, class Vo>
    static void levels(Fields& f, Vo& vo) {
        f.s("sResult", vo.sResult).s("sParam", vo.sParam).s("sCount", vo.sCount);
        f.counted("stMsg", vo.stMsg, vo.sCount);
    }
};

// Reply reader of 5240 (`REBEL_ARMY`): the record's action and, when more
// follows, its levels, each written into the rebel-army store.
// Then `IRebelArmy` is told, a frame of only the action included. A result
// other than 0 is logged and changes nothing.
class RebelArmyReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
