#pragma once

#include "engine/net/BaseSocket.h"

namespace game {

// The connection to the game server for the rest of the session: request
// 1001 on connect; a close by the server starts the reconnection cycle
// unless the player was kicked. So does a stalled or out-of-step stream:
// silence beyond GameConfig::SILENCE_LIMIT_MS closes the connection.
class GameSocket : public engine::BaseSocket {
public:
    GameSocket();

protected:
    void onConnect(rt::Event& event) override;
    void onClose(rt::Event& event) override;
    // Fatal (a dialog whose closing quits), except while a reconnection runs:
    // then it is one failed attempt of the cycle, which goes on.
    void ioError(rt::Event& event) override;
    void securityError(rt::Event& event) override;
};

}  // namespace game
