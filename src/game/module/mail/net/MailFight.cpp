/*
 * Defines the constructor of the 5222 reader; HeaderReceive supplies its behaviour.
 */
#include "game/module/mail/net/MailFight.h"

namespace game {

MailFightReceive::MailFightReceive() = default;

}  // namespace game
