#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One comment on a player's board or in the comment dialog between two
// players, as the player comment reply carries it.
class UserCommentReadReceiveVo {
public:
    static constexpr uint32_t ACTION_BOARD = 1;
    static constexpr uint32_t ACTION_DIALOG = 2;

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    UInt64 i64TargetID;  // the board's owner
    uint32_t sPage = 0;
    uint32_t sCount = 0;  // the comment's length
    UInt64 i64CommentID;
    UInt64 i64CommentorID;
    uint32_t sCommentorLookface = 0;
    uint32_t sCommentorVipLev = 0;
    UInt64 i64CommentorAllianceID;
    uint32_t sCommentorRank = 0;
    uint32_t sCommentorAllianceIcon = 0;
    std::string szCommentorName;
    std::string szCommentorInitials;
    uint32_t nTime = 0;
    UInt64 i64Data1;
    uint32_t nData2 = 0;
    std::string szComment;

    // The whole frame of 5136: the head every result carries, then the
    // comment, which only an accepted one does.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        head(f, vo);
        comment(f, vo);
    }
    template <class Fields, class Vo>
    static void head(Fields& f, Vo& vo) {
        f.s("sAction", vo.sAction).s("sResult", vo.sResult).i64("i64TargetID", vo.i64TargetID);
        f.s("sPage", vo.sPage).s("sCount", vo.sCount).i64("i64CommentID", vo.i64CommentID);
    }
    template <class Fields, class Vo>
    static void comment(Fields& f, Vo& vo) {
        f.i64("i64CommentorID", vo.i64CommentorID).s("sCommentorLookface", vo.sCommentorLookface);
        f.s("sCommentorVipLev", vo.sCommentorVipLev).i64("i64CommentorAllianceID", vo.i64CommentorAllianceID);
        f.s("sCommentorRank", vo.sCommentorRank).s("sCommentorAllianceIcon", vo.sCommentorAllianceIcon);
        f.sz("szCommentorName", vo.szCommentorName, 32).sz("szCommentorInitials", vo.szCommentorInitials, 8);
        f.n("nTime", vo.nTime).i64("i64Data1", vo.i64Data1).n("nData2", vo.nData2);
        f.sz("szComment", vo.szComment, vo.sCount);
    }
};

}  // namespace game
