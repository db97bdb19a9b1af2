/*
 * Construction runs no code here beyond base and member initialisation.
 */
#include "game/net/manager/receive/mail/MailHelpReceive.h"

namespace game {

MailHelpReceive::MailHelpReceive() = default;

}  // namespace game
