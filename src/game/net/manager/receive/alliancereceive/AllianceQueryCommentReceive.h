#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5104 (`ALLIANCE_QUERY_COMMENT`): the action and result header, checked; the
// body is read by its feature.
class AllianceQueryCommentReceive : public HeaderReceive {
public:
    AllianceQueryCommentReceive();
};

}  // namespace game
