#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5101 (`ALLIANCE_MEMBER_INFO`): the fields of `AllianceMemberSendVo`, on the game
// connection.
class AllianceMemberInfoSend : public FieldsSend {
public:
    AllianceMemberInfoSend();
};

}  // namespace game
