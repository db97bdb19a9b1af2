#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5203 (`MAP_BUILD`): one object of the country map, as the
// map store keeps it. Only the fields the store reads or sets here; the
// others come with the map-object reader.
class MapBuildReceiveVo : public ReceiveVo {
public:
    MapBuildReceiveVo();

    uint32_t sServerGroup = 0;
    uint32_t sPosX = 0;
    uint32_t sPosY = 0;
    // Its decimal text keys the map store.
    UInt64 i64MapDataID;

    // Not from the wire: the cell a teleported object came from (0 otherwise),
    uint32_t sOldPosX = 0;
    uint32_t sOldPosY = 0;
    // whether the server has removed it (it then awaits deletion), and the
    // millisecond counter at the last removal.
    bool isReqGC = false;
    uint32_t markTime = 0;
};

// Reply reader of 5203 (`MAP_BUILD`): the action and result header, checked; the
// body is read by its feature.
class MapBuildReceive : public HeaderReceive {
public:
    MapBuildReceive();
};

}  // namespace game
