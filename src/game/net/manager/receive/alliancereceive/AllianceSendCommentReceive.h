#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5105 (`ALLIANCE_SEND_COMMENT`): the action and result header, checked; the
// body is read by its feature.
class AllianceSendCommentReceive : public HeaderReceive {
public:
    AllianceSendCommentReceive();
};

}  // namespace game
