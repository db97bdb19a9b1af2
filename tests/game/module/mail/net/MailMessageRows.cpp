// The mail feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <vector>

#include "game/module/mail/net/MailAction.h"
#include "game/module/mail/net/MailList.h"
#include "game/module/mail/net/MailReadWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        headerRow(P::MAIL_LIST, "MailListReceive"),       headerRow(P::MAIL_ACTION, "MailActionReceive"),
        headerRow(P::MAIL_RW, "MailReadWriteReceive"),    headerRow(P::MAIL_COLLECT, "MailCollectReceive"),
        headerRow(P::MAIL_MONSTER, "MailMonsterReceive"), headerRow(P::MAIL_FIGHT, "MailFightReceive"),
        headerRow(P::MAIL_NULL, "MailNullReceive"),       headerRow(P::MAIL_DETECT, "MailDetectReceive"),
        headerRow(P::MAIL_HELP, "MailHelpReceive"),
    };
}

std::vector<WriterRow> writers() {
    return {
        actionRow<game::MailListSendVo, game::MailListSend>(P::MAIL_LIST, "MailListSend"),
        actionRow<game::MailActionSendVo, game::MailActionSend>(P::MAIL_ACTION, "MailActionSend"),
        actionRow<game::MailReadWriteSendVo, game::MailReadWriteSend>(P::MAIL_RW, "MailReadWriteSend"),
    };
}

const MessageRows rows("mail", readers, writers);

}  // namespace
}  // namespace nettest
