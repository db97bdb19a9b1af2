/*
 * Puts the shared connection holders and flags back to their initial empty and false values.
 */
#include "game/net/core/CommonNet.h"

#include "engine/net/BaseSocket.h"

namespace game {

void CommonNet::resetForTests() {
    ENTRANCE_SOCKET.reset();
    GAME_SOCKET.reset();
    isReconnection = false;
    isGameCreated = false;
    isServerMove = false;
}

}  // namespace game
