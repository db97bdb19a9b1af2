#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5101 (`ALLIANCE_MEMBER_INFO`); its body's own fields come with its feature.
class AllianceMemberSendVo : public ActionSendVo {
public:
    AllianceMemberSendVo();
};

}  // namespace game
