/*
 * Gives the base writer the layout of a temporary, default-built MailReadWriteSendVo.
 */
#include "game/net/manager/send/mail/MailReadWriteSend.h"

#include "game/net/vo/send/mail/MailReadWriteSendVo.h"

namespace game {

MailReadWriteSend::MailReadWriteSend() : FieldsSend(MailReadWriteSendVo().layout()) {}

}  // namespace game
