#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5006 (`MARK_INFO`): the action and result header, checked; the
// body is read by its feature.
class MarkInfoReceive : public HeaderReceive {
public:
    MarkInfoReceive();
};

}  // namespace game
