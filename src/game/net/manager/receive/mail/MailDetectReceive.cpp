/*
 * Construction is defaulted, so this reader starts with no state set here.
 */
#include "game/net/manager/receive/mail/MailDetectReceive.h"

namespace game {

MailDetectReceive::MailDetectReceive() = default;

}  // namespace game
