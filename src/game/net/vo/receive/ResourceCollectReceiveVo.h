#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/net/core/UInt64.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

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

}  // namespace game
