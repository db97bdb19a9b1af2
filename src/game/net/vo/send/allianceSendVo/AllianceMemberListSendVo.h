#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5110 (`ALLIANCE_MEMBER_LIST`); its body's own fields come with its feature.
class AllianceMemberListSendVo : public ActionSendVo {
public:
    AllianceMemberListSendVo();
};

}  // namespace game
