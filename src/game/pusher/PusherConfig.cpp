/*
 * Puts the static switches back to their declared starting values.
 */
#include "game/pusher/PusherConfig.h"

namespace game {

void PusherConfig::resetForTests() {
    CLIENT_CHECKING = false;
    CLIENT_CLOSED = false;
    CLIENT_AUDIT = 0;
    CLIENT_CHARGE = true;
}

}  // namespace game
