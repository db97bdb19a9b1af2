/*
 * Builds a mail read/write request by giving its base class MAIL_RW.
 */
#include "game/net/vo/send/mail/MailReadWriteSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

MailReadWriteSendVo::MailReadWriteSendVo() : ActionSendVo(Protocol::MAIL_RW) {}

}  // namespace game
