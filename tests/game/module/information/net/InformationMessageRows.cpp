// The information feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/data/vo/information/UserCommentReadReceiveVo.h"
#include "game/module/information/net/UserCommentRead.h"
#include "game/module/information/net/UserProfileInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        // A push without action or result: five 64-bit ids and counts, five words, three texts.
        {P::USER_MAIL_PROFILE,
         "UserProfileInfoReceive",
         WireBytes()
             .u64(42, 0)
             .u64(0, 0)
             .u64(900, 0)
             .u64(3, 0)
             .u64(0, 0)
             .u32(1)
             .u32(0)
             .u32(0)
             .u32(15)
             .u32(2)
             .text("", 8)
             .text("Vesna", 32)
             .text("", 64),
         {},
         [] {
             game::UserProfileInfoReceiveVo profile;
             profile.idTarget = game::UInt64(42, 0);
             profile.i64Power = game::UInt64(900, 0);
             profile.i64KillNum = game::UInt64(3, 0);
             profile.nVipLev = 1;
             profile.nFortressLev = 15;
             profile.nLookface = 2;
             profile.szName = "Vesna";
             return game::FieldsWrite::bytesOf(profile);
         }},
        // One comment of three bytes on the board of player 42; the name comes before the initials.
        {P::USER_COMMENT,
         "UserCommentReadReceive",
         WireBytes()
             .u16(1)
             .u16(0)
             .u64(42, 0)
             .u16(1)
             .u16(3)
             .u64(9001, 0)
             .u64(70001, 0)
             .u16(2)
             .u16(1)
             .u64(7, 0)
             .u16(3)
             .u16(4)
             .text("Ann", 32)
             .text("WLF", 8)
             .u32(1000)
             .u64(0, 0)
             .u32(0)
             .raw("abc"),
         {},
         [] {
             game::UserCommentReadReceiveVo comment;
             comment.sAction = 1;
             comment.i64TargetID = game::UInt64(42, 0);
             comment.sPage = 1;
             comment.sCount = 3;
             comment.i64CommentID = game::UInt64(9001, 0);
             comment.i64CommentorID = game::UInt64(70001, 0);
             comment.sCommentorLookface = 2;
             comment.sCommentorVipLev = 1;
             comment.i64CommentorAllianceID = game::UInt64(7, 0);
             comment.sCommentorRank = 3;
             comment.sCommentorAllianceIcon = 4;
             comment.szCommentorName = "Ann";
             comment.szCommentorInitials = "WLF";
             comment.nTime = 1000;
             comment.szComment = "abc";
             return game::FieldsWrite::bytesOf(comment);
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        // The dialog with player 42, page 1: every other field zero or empty; 104 bytes.
        {P::USER_COMMENT, "UserCommentReadSend", typeid(game::UserCommentReadSend),
         make<game::UserCommentReadSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.i64TargetID = game::UInt64(42, 0);
             vo.sPage = 1;
         }),
         WireBytes().u16(2).u16(0).u64(42, 0).u16(1).u16(0).zeros(88)},
    };
}

const MessageRows rows("information", readers, writers);

}  // namespace
}  // namespace nettest
