/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/mail/MailActionReceive.h"

namespace game {

MailActionReceive::MailActionReceive() = default;

}  // namespace game
