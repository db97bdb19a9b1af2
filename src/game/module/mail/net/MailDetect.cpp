/*
 * Defines the constructor of the 5224 reader; HeaderReceive supplies its behaviour.
 */
#include "game/module/mail/net/MailDetect.h"

namespace game {

MailDetectReceive::MailDetectReceive() = default;

}  // namespace game
