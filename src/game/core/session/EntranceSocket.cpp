/*
 * Ties the entrance connection's events to the login: connecting starts the entrance-server login
 * at once, while a close or a security refusal is only traced and an I/O error is passed to
 * SocketErrors with its text key.
 */
#include "game/core/session/EntranceSocket.h"

#include "game/core/session/LoginNetLogic.h"
#include "game/core/session/SocketErrors.h"
#include "runtime/app/Log.h"

namespace game {

namespace {
const std::string kName = EntranceSocket::NAME;
}

void EntranceSocket::onConnect(rt::Event&) {
    SocketErrors::trace(kName, "connected", host() + ":" + std::to_string(port()));
    LoginNetLogic::getInstance().loginToEntranceServer();
}

void EntranceSocket::onClose(rt::Event&) {
    SocketErrors::trace(kName, "the connection is closed");
}

void EntranceSocket::ioError(rt::Event& event) {
    SocketErrors::ioError(kName, "tempWord225", event);
}

void EntranceSocket::securityError(rt::Event&) {
    rt::traceWarn(kName + ": the connection was refused for security");
}

}  // namespace game
