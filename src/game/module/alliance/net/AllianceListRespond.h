#pragma once

#include <cstdint>
#include <vector>

#include "game/data/vo/alliancevo/AllianceListRespondInfoVo.h"
#include "game/net/manager/ReceiveAction.h"

namespace game {

// Record of 5108: one frame of the alliances of a list.
class AllianceListRespondReceiveVo {
public:
    uint32_t sFlag = 0;  // 1 on the frame after which the views are told
    uint32_t sCount = 0;
    uint32_t nTotalCount = 0;                       // the alliances the whole list has
    std::vector<AllianceListRespondInfoVo> stInfo;  // `sCount` of them

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i16("sFlag", vo.sFlag).i16("sCount", vo.sCount).n("nTotalCount", vo.nTotalCount);
        f.counted("stInfo", vo.stInfo, vo.sCount);
    }
};

// Reader of 5108 (`ALLIANCE_LIST_RESPOND`), the alliances of a list asked by
// 5107, which has no action or result; a negative count is refused. The total sizes
// the page store, each alliance keeps its record and joins page `queryIndex`;
// flag 1 ends the list and tells the join page, then the free-gold button.
// Alliances while `queryIndex` names no page slot drop the frame with a trace line.
class AllianceListRespondReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
