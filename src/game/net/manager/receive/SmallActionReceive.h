#pragma once

#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/receive/SmallActionReceiveVo.h"

namespace game {

// Reply reader of 5008 (`SMALL_ACTION`): a result other than 0 is shown as an
// error and ends the reading; then a u32 `nParamNumber` and that many u32
// values, decoded into a `SmallActionReceiveVo` for the actions' observers.
class SmallActionReceive : public HeaderReceive {
public:
    static SmallActionReceiveVo decodeAction(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
