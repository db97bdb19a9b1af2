#pragma once

#include <cstddef>
#include <cstdint>

#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5006: whose marks, and how many the frame carries.
class MarkInfoReceiveVo : public ReceiveVo {
public:
    int32_t idUser = 0;
    int32_t num = 0;
};

// Reader of the server marks push 5006 (`MARK_INFO`), which has no action or
// result: i32 player, i32 count, then 20-byte marks (u32 type, i32 id, i32
// end time, U64Pair data). The frame is counted, each mark is filed by its
// id (the mark views hear of each), and the opening-activity views are
// told; a count of 0 or below carries no mark.
class MarkInfoReceive : public ReceiveAction {
public:
    static constexpr size_t MARK_SIZE = 20;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
