#pragma once

#include <cstdint>
#include <vector>

#include "game/net/manager/ReceiveAction.h"

namespace game {

// Reply record of 5229: the completed tasks of one frame.
class TaskComReceiveVo {
public:
    uint32_t sNum = 0;
    uint32_t sEndFlag = 0;
    std::vector<uint32_t> sConfigID;  // `sNum` of them

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sNum", vo.sNum).s("sEndFlag", vo.sEndFlag);
        f.counted("sConfigID", vo.sConfigID, vo.sNum, [](auto& e, auto& id) { e.s("", id); });
    }
};

// Reader of the completed-task push 5229 (`SYN_COM_TASK`), which has no
// action or result: the configuration ids of completed tasks, each noted as
// it comes (twice when sent twice). The last frame (end flag 1) tells the
// task views.
class TaskComReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
