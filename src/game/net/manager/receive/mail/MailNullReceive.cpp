/*
 * The defaulted constructor leaves the reader as its base and members initialise it.
 */
#include "game/net/manager/receive/mail/MailNullReceive.h"

namespace game {

MailNullReceive::MailNullReceive() = default;

}  // namespace game
