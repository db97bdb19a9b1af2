/*
 * Connects a client socket to an in-process server and installs it in CommonNet, where it stays
 * until `drop()` or destruction.
 */
#include "game/net/support/LoopbackGameConnection.h"

#include <gtest/gtest.h>

#include "game/net/core/CommonNet.h"
#include "runtime/net/TcpSocket.h"

namespace nettest {

LoopbackGameConnection::LoopbackGameConnection() : _socket(std::make_shared<engine::BaseSocket>()) {
    _socket->connect("127.0.0.1", _server.port());
    EXPECT_TRUE(
        testsupport::pollUntil([&] { return _socket->socket()->connected() && _server.connection(0); }));
    game::CommonNet::GAME_SOCKET = _socket;
    game::CommonNet::ENTRANCE_SOCKET = _socket;
}

LoopbackGameConnection::~LoopbackGameConnection() {
    drop();
}

void LoopbackGameConnection::drop() {
    // Compared first, so a socket that a test has since installed in its place is left alone.
    if (game::CommonNet::GAME_SOCKET == _socket) game::CommonNet::GAME_SOCKET.reset();
    if (game::CommonNet::ENTRANCE_SOCKET == _socket) game::CommonNet::ENTRANCE_SOCKET.reset();
    _socket->dispose();
}

Bytes LoopbackGameConnection::received() const {
    auto connection = _server.connection(0);
    return connection ? connection->received() : Bytes();
}

std::vector<Bytes> LoopbackGameConnection::frames(size_t count) const {
    // A timeout is not reported here: the result may hold fewer frames than `count`, or more if
    // extra ones arrived.
    testsupport::pollUntil([&] { return splitFrames(received()).size() >= count; });
    return splitFrames(received());
}

}  // namespace nettest
