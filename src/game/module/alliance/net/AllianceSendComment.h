#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5105 (`ALLIANCE_SEND_COMMENT`); its body's own fields come with its feature.
class AllianceSendCommentSendVo : public ActionSendVo {
public:
    AllianceSendCommentSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using AllianceSendCommentSend = FieldsSendOf<AllianceSendCommentSendVo>;

// Reply reader of 5105 (`ALLIANCE_SEND_COMMENT`): the action and result header, checked; the
// body is read by its feature.
class AllianceSendCommentReceive : public HeaderReceive {
public:
    AllianceSendCommentReceive();
};

}  // namespace game
