#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Request record of 5234 (`RESOURCE_COLLECT`); its body's own fields come with its feature.
class ResourceCollectSendVo : public ActionSendVo {
public:
    ResourceCollectSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using ResourceCollectSend = FieldsSendOf<ResourceCollectSendVo>;

// Reply record of 5234 (`RESOURCE_COLLECT`): what was collected, and
// optionally the collection reports of buildings.
class ResourceCollectReceiveVo : public ReceiveVo {
public:
    struct Report {
        UInt64 buildId;
        uint32_t lastCollectTime = 0;
        uint32_t lastUpdateTime = 0;
        uint32_t amount = 0;
        bool operator==(const Report&) const = default;
    };

    ResourceCollectReceiveVo();

    uint16_t sAction = 0;
    uint16_t sResult = 0;
    uint32_t buildType = 0;
    UInt64 buildId;
    uint32_t collected = 0;
    // Present when the frame carries the reports part.
    std::optional<uint16_t> endFlag;
    std::vector<Report> reports;
};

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
