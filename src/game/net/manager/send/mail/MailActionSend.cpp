/*
 * Gives the base writer the layout of a temporary MailActionSendVo.
 */
#include "game/net/manager/send/mail/MailActionSend.h"

#include "game/net/vo/send/mail/MailActionSendVo.h"

namespace game {

MailActionSend::MailActionSend() : FieldsSend(MailActionSendVo().layout()) {}

}  // namespace game
