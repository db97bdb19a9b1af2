#pragma once

#include "game/net/manager/ReceiveAction.h"

namespace game {

// Reader of 5217 (`ACTIVITY_INFO`), the detail of one activity for the
// player, without action or result. It replaces the detail held and tells
// the detail views.
class ActivityInfoReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
