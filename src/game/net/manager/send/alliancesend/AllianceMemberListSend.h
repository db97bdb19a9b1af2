#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5110 (`ALLIANCE_MEMBER_LIST`): the fields of `AllianceMemberListSendVo`, on the game
// connection.
class AllianceMemberListSend : public FieldsSend {
public:
    AllianceMemberListSend();
};

}  // namespace game
