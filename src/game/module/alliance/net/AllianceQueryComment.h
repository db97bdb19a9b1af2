#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request record of 5104 (`ALLIANCE_QUERY_COMMENT`): the alliance whose
// board is asked. The request mirrors a comment's layout; every other field
// goes as 0, and each text as "0".
class AllianceQueryCommentSendVo : public SendVo {
public:
    AllianceQueryCommentSendVo();

    UInt64 i64Data;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5104 from the fields of AllianceQueryCommentSendVo, each
// text "0"; 108 bytes.
using AllianceQueryCommentSend = FieldsSendOf<AllianceQueryCommentSendVo>;

// Reader of 5104, one comment per frame (AllianceQueryCommentReceiveVo) behind
// its u16 result (0 whole, 2 more to come, 3 the last frame; others are shown
// as an error). A portrait outside the portrait table shows the first; a
// frame without commentor (0) files nothing, which is how an empty board
// arrives. The board is told when whole.
class AllianceQueryCommentReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
