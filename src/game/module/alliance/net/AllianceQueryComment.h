#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5104 (`ALLIANCE_QUERY_COMMENT`); its body's own fields come with its feature.
class AllianceQueryCommentSendVo : public ActionSendVo {
public:
    AllianceQueryCommentSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using AllianceQueryCommentSend = FieldsSendOf<AllianceQueryCommentSendVo>;

// Reply reader of 5104 (`ALLIANCE_QUERY_COMMENT`): the action and result header, checked; the
// body is read by its feature.
class AllianceQueryCommentReceive : public HeaderReceive {
public:
    AllianceQueryCommentReceive();
};

}  // namespace game
