#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/activity/ActivityRankVo.h"
#include "game/net/core/UInt64.h"

namespace game {

// One activity ranking reply with its lines.
class ActivityRankReceiveVo {
public:
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nActivityType = 0;
    uint32_t nBeginTime = 0;  // 0: no such period
    uint32_t nEndTime = 0;
    uint32_t nMyPos = 0;
    uint32_t nEndFlag = 0;  // 1 on the last frame of a ranking in several frames
    uint32_t nCount = 0;
    UInt64 i64Param;
    std::vector<std::shared_ptr<ActivityRankVo>> vos;

    // The body behind the action and result header; `nCount` is the list's size.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        head(f, vo);
        f.s("nCount", vo.nCount).counted("vos", vo.vos, vo.nCount);
    }
    // The fields before the count, which is signed: a negative one lists no line.
    template <class Fields, class Vo>
    static void head(Fields& f, Vo& vo) {
        f.n("nActivityType", vo.nActivityType).n("nBeginTime", vo.nBeginTime).n("nEndTime", vo.nEndTime);
        f.n("nMyPos", vo.nMyPos).i64("i64Param", vo.i64Param).s("nEndFlag", vo.nEndFlag);
    }
};

}  // namespace game
