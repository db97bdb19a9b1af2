// The information feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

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
        headerRow(P::USER_COMMENT, "UserCommentReadReceive"),
    };
}

std::vector<WriterRow> writers() {
    return {
        actionRow<game::UserCommentReadSendVo, game::UserCommentReadSend>(P::USER_COMMENT,
                                                                          "UserCommentReadSend"),
    };
}

const MessageRows rows("information", readers, writers);

}  // namespace
}  // namespace nettest
