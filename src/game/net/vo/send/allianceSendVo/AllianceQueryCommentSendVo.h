#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5104 (`ALLIANCE_QUERY_COMMENT`); its body's own fields come with its feature.
class AllianceQueryCommentSendVo : public ActionSendVo {
public:
    AllianceQueryCommentSendVo();
};

}  // namespace game
