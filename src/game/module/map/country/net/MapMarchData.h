#pragma once

#include <cstdint>

#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5208 (`MAP_MARCH_DATA`): one march. Only the march type
// here; the other fields come with the march-data reader.
class MapMarchDataReceiveVo : public ReceiveVo {
public:
    MapMarchDataReceiveVo();

    // A MapMarchType value.
    uint16_t sMarchType = 0;
};

// Reply reader of 5208 (`MAP_MARCH_DATA`): the action and result header, checked; the
// body is read by its feature.
class MapMarchDataReceive : public HeaderReceive {
public:
    MapMarchDataReceive();
};

}  // namespace game
