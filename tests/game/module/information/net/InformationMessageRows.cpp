// The information feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/information/net/UserCommentRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        // A push without action or result: five 64-bit ids and counts, five words, three texts.
        {P::USER_MAIL_PROFILE, "UserProfileInfoReceive",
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
             .text("", 64)},
        // One comment of three bytes on the board of player 42; the name comes before the initials.
        {P::USER_COMMENT, "UserCommentReadReceive",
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
             .raw("abc")},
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
