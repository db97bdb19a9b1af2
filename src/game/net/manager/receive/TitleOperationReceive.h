#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5129 (`TITLE_OPERATION`): the action and result header, checked; the
// body is read by its feature.
class TitleOperationReceive : public HeaderReceive {
public:
    TitleOperationReceive();
};

}  // namespace game
