#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/module/map/country/data/RebelArmyVo.h"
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
    RebelArmyReceiveVo();

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t sParam = 0;
    uint32_t sCount = 0;
    std::vector<RebelArmyVo> stMsg;
};

// Reply reader of 5240 (`REBEL_ARMY`): the u16 action and, when more
// follows, the result (not tested), a parameter, the count and 8 bytes per
// rebel army (id, level reached), each written into the rebel-army store.
// Then `IRebelArmy` is told, a frame of only the action included. A result
// other than 0 is logged and changes nothing.
class RebelArmyReceive : public ReceiveAction {
public:
    static constexpr size_t ENTRY_SIZE = 8;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
