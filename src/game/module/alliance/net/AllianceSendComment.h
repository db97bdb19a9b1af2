#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/manager/ReplyHooks.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of 5105.
class AllianceSendCommentActionType {
public:
    static constexpr uint32_t MSG_GAME_COMMENT_WRITE_ACTION_ALLIANCE = 1;
    static constexpr uint32_t MSG_GAME_COMMENT_WRITE_ACTION_USER = 2;
    static constexpr uint32_t MSG_GAME_COMMENT_WRITE_ACTION_DEL_USER = 3;
};

// Request record of 5105 (`ALLIANCE_SEND_COMMENT`): a comment written on an
// alliance's or a player's board, or a player's comment deleted. The target
// comes before the action.
class AllianceSendCommentSendVo : public SendVo {
public:
    AllianceSendCommentSendVo();

    UInt64 i64Data;  // the alliance, the board's owner, or the comment deleted
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t sData = 0;   // never sent: the server takes 0
    uint32_t sCount = 0;  // the text's character count; not on the wire
    std::string szComment;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5105: U64Pair target, u16 action, u16 0, u16 0, the text as
// an AmfSizedText with a u16 length.
using AllianceSendCommentSend = FieldsSendOf<AllianceSendCommentSendVo>;

// Reply record of 5105.
class AllianceSendCommentReceiveVo {
public:
    UInt64 i64Data;
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t sData = 0;
    uint32_t sCount = 0;
    std::string szComment;  // the echoed text, which nothing reads

    // The whole frame: the target and the action, the result, then the echo,
    // which only an accepted result carries.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        target(f, vo);
        result(f, vo);
        echo(f, vo);
    }
    template <class Fields, class Vo>
    static void target(Fields& f, Vo& vo) {
        f.i64("i64Data", vo.i64Data).s("sAction", vo.sAction);
    }
    template <class Fields, class Vo>
    static void result(Fields& f, Vo& vo) {
        f.s("sResult", vo.sResult);
    }
    template <class Fields, class Vo>
    static void echo(Fields& f, Vo& vo) {
        f.s("sData", vo.sData).s("sCount", vo.sCount).sz("szComment", vo.szComment, vo.sCount);
    }
};

// Reader of 5105: an accepted result is 0, 2 or 3.
// A comment written on an alliance's board empties the board and asks it
// again; the player boards' own feature adds what a player's board does.
class AllianceSendCommentReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

    // What other features add to an accepted reply, by its action.
    ReplyHooks<const AllianceSendCommentReceiveVo&> actionHooks;
    // What other features add to a refused reply (after its error is shown), by its action.
    ReplyHooks<const AllianceSendCommentReceiveVo&> refusalHooks;
};

}  // namespace game
