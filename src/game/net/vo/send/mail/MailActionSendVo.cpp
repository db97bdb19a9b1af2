/*
 * Builds a mail action request by giving its base class MAIL_ACTION.
 */
#include "game/net/vo/send/mail/MailActionSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

MailActionSendVo::MailActionSendVo() : ActionSendVo(Protocol::MAIL_ACTION) {}

}  // namespace game
