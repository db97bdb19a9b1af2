/*
 * The 5128 reader adds neither state nor parsing to `HeaderReceive`.
 */
#include "game/net/manager/receive/mail/MailReadWriteReceive.h"

namespace game {

MailReadWriteReceive::MailReadWriteReceive() = default;

}  // namespace game
