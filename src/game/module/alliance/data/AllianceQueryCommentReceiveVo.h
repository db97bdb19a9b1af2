#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One comment on an alliance's board, as the alliance comment reply carries it.
class AllianceQueryCommentReceiveVo {
public:
    uint32_t sResult = 0;
    uint32_t sCount = 0;  // the comment's length
    UInt64 i64Data;
    uint32_t nLookface = 0;  // the commentor's portrait
    uint32_t sAllianceIcon = 0;
    UInt64 i64CommentorID;
    UInt64 i64AllianceID;
    uint32_t nTime = 0;
    std::string szInitails;
    std::string szName;
    std::string szAllianceName;
    std::string szComment;

    // The body behind the result; the comment's length stands ahead of the fixed fields.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sCount", vo.sCount).i64("i64Data", vo.i64Data).s("nLookface", vo.nLookface);
        f.s("sAllianceIcon", vo.sAllianceIcon).i64("i64CommentorID", vo.i64CommentorID);
        f.i64("i64AllianceID", vo.i64AllianceID).n("nTime", vo.nTime).sz("szInitails", vo.szInitails, 8);
        f.sz("szName", vo.szName, 32).sz("szAllianceName", vo.szAllianceName, 32);
        f.sz("szComment", vo.szComment, vo.sCount);
    }
};

}  // namespace game
