/*
 * Ties the mail message numbers to the classes that write and read them.
 */
#include "game/module/mail/net/MailMessages.h"

#include "game/module/mail/net/MailAction.h"
#include "game/module/mail/net/MailList.h"
#include "game/module/mail/net/MailReadWrite.h"
#include "game/module/mail/net/MailReports.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

// Must run before mail is sent or received through this registry. Each number has to match the one
// its send record passes to ActionSendVo, or the record would meet the wrong writer.
void registerMailMessages(MessageRegistry& registry) {
    registry.writer<MailListSend>(Protocol::MAIL_LIST);
    registry.writer<MailActionSend>(Protocol::MAIL_ACTION);
    registry.writer<MailReadWriteSend>(Protocol::MAIL_RW);
    registry.reader<MailListReceive>(Protocol::MAIL_LIST);
    registry.reader<MailActionReceive>(Protocol::MAIL_ACTION);
    registry.reader<MailReadWriteReceive>(Protocol::MAIL_RW);
    // The six report messages from here on have readers only; the client registers no request for
    // them.
    registry.reader<MailCollectReceive>(Protocol::MAIL_COLLECT);
    registry.reader<MailMonsterReceive>(Protocol::MAIL_MONSTER);
    registry.reader<MailFightReceive>(Protocol::MAIL_FIGHT);
    registry.reader<MailNullReceive>(Protocol::MAIL_NULL);
    registry.reader<MailDetectReceive>(Protocol::MAIL_DETECT);
    registry.reader<MailHelpReceive>(Protocol::MAIL_HELP);
}

}  // namespace game
