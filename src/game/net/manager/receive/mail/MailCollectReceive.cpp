/*
 * Builds the reader with no set-up beyond that of its base and members.
 */
#include "game/net/manager/receive/mail/MailCollectReceive.h"

namespace game {

MailCollectReceive::MailCollectReceive() = default;

}  // namespace game
