/*
 * Gives the base writer the layout of a temporary MailListSendVo.
 */
#include "game/net/manager/send/mail/MailListSend.h"

#include "game/net/vo/send/mail/MailListSendVo.h"

namespace game {

MailListSend::MailListSend() : FieldsSend(MailListSendVo().layout()) {}

}  // namespace game
