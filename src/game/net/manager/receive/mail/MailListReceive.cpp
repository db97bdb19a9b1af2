/*
 * The 5126 reader relies wholly on `HeaderReceive` for its set-up and parsing.
 */
#include "game/net/manager/receive/mail/MailListReceive.h"

namespace game {

MailListReceive::MailListReceive() = default;

}  // namespace game
