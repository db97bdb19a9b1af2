/*
 * Starts the entrance login as soon as the connection is up and traces the other socket events
 * under one name.
 */
#include "game/net/session/EntranceSocket.h"

#include "game/net/session/LoginNetLogic.h"
#include "game/net/session/SocketErrors.h"

namespace game {

namespace {
const std::string kName = "EntranceSocket";
}

void EntranceSocket::onConnect(rt::Event&) {
    SocketErrors::trace(kName, "tempWord222", host() + ":" + std::to_string(port()));
    LoginNetLogic::getInstance().loginToEntranceServer();
}

void EntranceSocket::onClose(rt::Event&) {
    SocketErrors::trace(kName, "tempWord223");
}

// Traces the failure first, then passes the event on to the shared SocketErrors handler under a
// second text key.
void EntranceSocket::ioError(rt::Event& event) {
    SocketErrors::trace(kName, "tempWord224");
    SocketErrors::ioError(kName, "tempWord225", event);
}

void EntranceSocket::securityError(rt::Event&) {
    SocketErrors::trace(kName, "tempWord226");
}

}  // namespace game
