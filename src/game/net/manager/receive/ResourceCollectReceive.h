#pragma once

#include <cstddef>

#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/receive/ResourceCollectReceiveVo.h"

namespace game {

// Reply reader of 5234 (`RESOURCE_COLLECT`). A result other than 0 is
// reported without a dialog and ends the reading. The body: building type
// (u32), building id (U64Pair), collected amount (u32); when bytes remain, an
// end flag (u16), a count (u16) and that many 20-byte reports (building id,
// last collect time, last update time, amount), decoded into a
// `ResourceCollectReceiveVo` for the building output model.
class ResourceCollectReceive : public HeaderReceive {
public:
    static constexpr size_t REPORT_SIZE = 20;

    static ResourceCollectReceiveVo decodeCollect(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
