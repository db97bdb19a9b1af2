/*
 * Carries the one exchange with the entrance: request 101 goes out, and its reply names the game
 * server. The address passes through GameConfig, where the game connection reads it when it opens.
 */
#include "game/core/session/LoginEntranceServer.h"

#include <fmt/format.h>

#include "engine/core/GameConfig.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/net/core/CommonNet.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/ServerAddress.h"
#include "game/net/core/WireReader.h"
#include "runtime/app/Log.h"
#include "runtime/codec/DecodeError.h"

namespace game {

void LoginEntranceServerSend::processor(const rt::Value& obj) {
    SendAction::processor(obj);
    // The only request of the entrance connection.
    send(socketOf(CommonNet::ENTRANCE_SOCKET), sendBytes);
}

void LoginEntranceServerReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto vo = FieldsRead::record<LoginEntranceServerReceiveVo>(in);
    // The address goes straight to a connect: refuse one that cannot be a server.
    if (!ServerAddress::isPlausible(vo.host, vo.port))
        throw rt::DecodeError(
            fmt::format("game server address \"{}\" port {} is not usable", vo.host, vo.port));
    // Reached only past the check: a refused reply throws first and leaves these three values as
    // they were.
    engine::GameConfig::SERVER_LINE = vo.line;
    // The host is moved out of the record, so the log line below reads it from GameConfig.
    engine::GameConfig::GAME_SERVER_IP = std::move(vo.host);
    engine::GameConfig::GAME_SERVER_PORT = vo.port;
    rt::tracef("entrance: game server {}:{}, line {}", engine::GameConfig::GAME_SERVER_IP, vo.port, vo.line);
    // Comes last, since it connects to the address just stored.
    LoginNetLogic::getInstance().closeEntranceServerAndConnectGameServer();
}

}  // namespace game
