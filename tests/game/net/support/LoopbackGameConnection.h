#pragma once

#include <memory>
#include <vector>

#include "engine/net/BaseSocket.h"
#include "game/net/support/WireBytes.h"
#include "support/LoopbackServers.h"

namespace nettest {

// A connection of the client to a local server that only records what it
// receives, installed as both the entrance and the game connection.
class LoopbackGameConnection {
public:
    LoopbackGameConnection();
    ~LoopbackGameConnection();

    // Everything the server has received so far.
    Bytes received() const;
    // The complete frames received, after waiting (bounded) for `count` of them.
    std::vector<Bytes> frames(size_t count) const;

    const std::shared_ptr<engine::BaseSocket>& socket() const { return _socket; }
    // Drops the connection from both holders and closes it.
    void drop();

private:
    testsupport::LoopbackTcpServer _server;
    std::shared_ptr<engine::BaseSocket> _socket;
};

}  // namespace nettest
