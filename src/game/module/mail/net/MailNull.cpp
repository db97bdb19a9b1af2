/*
 * Defines the constructor of the 5223 reader; HeaderReceive supplies its behaviour.
 */
#include "game/module/mail/net/MailNull.h"

namespace game {

MailNullReceive::MailNullReceive() = default;

}  // namespace game
