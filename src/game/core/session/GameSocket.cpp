/*
 * Turns the events of the game connection into session steps: a connect sends the login request, a
 * close goes to SocketLogic for reconnection, and an I/O error goes to SocketErrors. A security
 * refusal is only logged.
 */
#include "game/core/session/GameSocket.h"

#include "engine/core/GameConfig.h"
#include "game/core/SocketLogic.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/core/session/SocketErrors.h"
#include "runtime/app/Log.h"

namespace game {

namespace {
const std::string kName = "GameSocket";
}

GameSocket::GameSocket() {
    setSilenceLimit(engine::GameConfig::SILENCE_LIMIT_MS);
}

void GameSocket::onConnect(rt::Event&) {
    SocketErrors::trace(kName, "connected", host() + ":" + std::to_string(port()));
    LoginNetLogic::getInstance().loginToGameServer();
}

void GameSocket::onClose(rt::Event&) {
    // Either end may have closed it (the client does on a broken frame).
    rt::trace(kName + ": the connection is closed");
    SocketLogic::getInstance().tryReconnet();
}

void GameSocket::ioError(rt::Event& event) {
    // The text key chooses the words of the fatal dialog; it goes unused while a reconnection
    // runs.
    SocketErrors::ioError(kName, "tempWord228", event);
}

void GameSocket::securityError(rt::Event&) {
    rt::traceWarn(kName + ": the connection was refused for security");
}

}  // namespace game
