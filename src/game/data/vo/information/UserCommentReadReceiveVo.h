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
};

}  // namespace game
