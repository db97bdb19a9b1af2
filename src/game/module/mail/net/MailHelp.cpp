/*
 * Defines the constructor of the 5225 reader; HeaderReceive supplies its behaviour.
 */
#include "game/module/mail/net/MailHelp.h"

namespace game {

MailHelpReceive::MailHelpReceive() = default;

}  // namespace game
