#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of 5136.
class UserCommentReadActionType {
public:
    static constexpr uint32_t MSG_GAME_USER_COMMENT_READ_ACTION_READ_LIST = 1;
    static constexpr uint32_t MSG_GAME_USER_COMMENT_READ_ACTION_READ_DIALOG = 2;
};

// Request record of 5136 (`USER_COMMENT`): a page of a player's board, or of
// the comments exchanged with one player. The request mirrors a comment's
// layout without its text; every other field goes as 0 or empty.
class UserCommentReadSendVo : public ActionSendVo {
public:
    UserCommentReadSendVo();

    UInt64 i64TargetID;
    uint32_t sPage = 1;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5136 from the fields of UserCommentReadSendVo; 104 bytes.
using UserCommentReadSend = FieldsSendOf<UserCommentReadSendVo>;

// Reader of 5136, one comment per frame (UserCommentReadReceiveVo): an
// accepted result is 0 (whole), 2 (more to come) or 3 (the last frame). A
// comment held on the board is refreshed in place; action 1 files on the
// board, action 2 in the dialog; a comment id 0 files nothing. The board or
// the dialog is told when its answer is whole.
class UserCommentReadReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
