#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5227 (`WATCH_MARCH_DETAIL`): what the watchtower tells of
// one march heading for the city.
class WatchMarchDetailReceiveVo : public ReceiveVo {
public:
    WatchMarchDetailReceiveVo() : ReceiveVo(Protocol::WATCH_MARCH_DETAIL) {}

    UInt64 idMarch;
    // The leading general: type id (0 for none), stars and level.
    uint32_t nWarriorType = 0;
    uint32_t nWarriorStar = 0;
    uint32_t nWarriorLev = 0;
    // Its troops ("type_count" joined by "&") and research levels
    // ("id_level" each followed by "&").
    std::string sMarchInfo;
    std::string sTechInfo;

    // The whole body: the push carries no action or result. The texts are
    // kept as read, the servers' empty mark "#*#" included.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idMarch", vo.idMarch).n("nWarriorType", vo.nWarriorType).n("nWarriorStar", vo.nWarriorStar);
        f.n("nWarriorLev", vo.nWarriorLev).strListInto("StrList", vo.sMarchInfo, vo.sTechInfo);
    }
};

// Reply reader of 5227 (`WATCH_MARCH_DETAIL`), the answer to the watchtower's
// detail query. Its record, the texts' empty mark "#*#" read as empty, goes
// into the watchtower store, then `IWatchTowerDetail` is told.
class WatchMarchDetailReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
