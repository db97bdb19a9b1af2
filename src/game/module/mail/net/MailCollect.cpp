/*
 * Defines the constructor of the 5220 reader; HeaderReceive supplies its behaviour.
 */
#include "game/module/mail/net/MailCollect.h"

namespace game {

MailCollectReceive::MailCollectReceive() = default;

}  // namespace game
