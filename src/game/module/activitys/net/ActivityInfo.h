#pragma once

#include <cstddef>

#include "game/net/manager/ReceiveAction.h"

namespace game {

// Reader of 5217 (`ACTIVITY_INFO`), the detail of one activity for the
// player, 96 bytes without action or result: U64Pair points reached, i32
// type, five i16 task types, five i16 points per task, five i32 stage
// points, five i32 stage awards, i32 first prize id, i32 parameter and two
// U64Pair parameters. It replaces the detail held and tells the detail views.
class ActivityInfoReceive : public ReceiveAction {
public:
    static constexpr size_t BODY_SIZE = 96;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
