#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/chest/ChestCDDataVo.h"

namespace game {

// One chest reply: kept whole as an activity chest.
class ChestCDInfoReceiveVo {
public:
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nStartTime = 0;  // the window, seconds of the server clock
    uint32_t nEndTime = 0;
    uint32_t nData = 0;  // the activity chest's id
    uint32_t sData = 0;
    uint32_t sCount = 0;
    std::vector<std::shared_ptr<ChestCDDataVo>> stChest;

    // The body behind the action and result header; `sCount` is the list's size.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nStartTime", vo.nStartTime).n("nEndTime", vo.nEndTime).n("nData", vo.nData);
        f.s("sData", vo.sData).list16("stChest", vo.stChest);
    }
};

}  // namespace game
