/*
 * Construction is defaulted; this reader registers and reads nothing at this point.
 */
#include "game/net/manager/receive/mail/MailMonsterReceive.h"

namespace game {

MailMonsterReceive::MailMonsterReceive() = default;

}  // namespace game
