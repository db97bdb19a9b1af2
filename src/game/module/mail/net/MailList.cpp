#include "game/module/mail/net/MailList.h"

#include "game/net/core/Protocol.h"

namespace game {

MailListSendVo::MailListSendVo() : ActionSendVo(Protocol::MAIL_LIST) {}

MailListReceive::MailListReceive() = default;

}  // namespace game
