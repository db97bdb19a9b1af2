/*
 * Builds a mail list request by giving its base class MAIL_LIST.
 */
#include "game/net/vo/send/mail/MailListSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

MailListSendVo::MailListSendVo() : ActionSendVo(Protocol::MAIL_LIST) {}

}  // namespace game
