#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5105 (`ALLIANCE_SEND_COMMENT`); its body's own fields come with its feature.
class AllianceSendCommentSendVo : public ActionSendVo {
public:
    AllianceSendCommentSendVo();
};

}  // namespace game
