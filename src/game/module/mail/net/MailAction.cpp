#include "game/module/mail/net/MailAction.h"

#include "game/net/core/Protocol.h"

namespace game {

MailActionSendVo::MailActionSendVo() : ActionSendVo(Protocol::MAIL_ACTION) {}

MailActionReceive::MailActionReceive() = default;

}  // namespace game
