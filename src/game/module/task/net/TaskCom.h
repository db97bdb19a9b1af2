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
    std::vector<uint32_t> sConfigID;  // stays empty
};

// Reader of the completed-task push 5229 (`SYN_COM_TASK`), which has no
// action or result: u16 count, u16 end flag, then the u16 configuration ids
// of completed tasks, each noted as it comes (twice when sent twice). The
// last frame (end flag 1) tells the task views.
class TaskComReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
