/*
 * The defaulted constructor adds no set-up of its own to the reader.
 */
#include "game/net/manager/receive/mail/MailFightReceive.h"

namespace game {

MailFightReceive::MailFightReceive() = default;

}  // namespace game
