#include "game/module/mail/net/MailReadWrite.h"

#include "game/net/core/Protocol.h"

namespace game {

MailReadWriteSendVo::MailReadWriteSendVo() : ActionSendVo(Protocol::MAIL_RW) {}

MailReadWriteReceive::MailReadWriteReceive() = default;

}  // namespace game
