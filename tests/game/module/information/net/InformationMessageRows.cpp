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
        headerRow(P::USER_MAIL_PROFILE, "UserProfileInfoReceive"),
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
