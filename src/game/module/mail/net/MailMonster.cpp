/*
 * Defines the constructor of the 5221 reader; HeaderReceive supplies its behaviour.
 */
#include "game/module/mail/net/MailMonster.h"

namespace game {

MailMonsterReceive::MailMonsterReceive() = default;

}  // namespace game
