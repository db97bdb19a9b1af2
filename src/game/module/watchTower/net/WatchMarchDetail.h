#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5227 (`WATCH_MARCH_DETAIL`): what the watchtower tells of
// one march heading for the city.
class WatchMarchDetailReceiveVo : public ReceiveVo {
public:
    WatchMarchDetailReceiveVo();

    UInt64 idMarch;
    // The leading general: type id (0 for none), stars and level.
    uint32_t nWarriorType = 0;
    uint32_t nWarriorStar = 0;
    uint32_t nWarriorLev = 0;
    // Its troops ("type_count" joined by "&") and research levels
    // ("id_level" each followed by "&").
    std::string sMarchInfo;
    std::string sTechInfo;
};

// Reply reader of 5227 (`WATCH_MARCH_DETAIL`), the answer to the watchtower's
// detail query; it has no action or result. The march id, the general's
// type, stars and level and the text list (troops, research; "#*#" read as
// empty) go into the watchtower store, then `IWatchTowerDetail` is told.
class WatchMarchDetailReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
