#pragma once

#include "engine/net/BaseSocket.h"

namespace game {

// The short-lived connection to the entrance server, which only names the
// game server: request 101 on connect, its reply on the shared reply registry.
class EntranceSocket : public engine::BaseSocket {
public:
    // The connection's name in its log lines.
    static constexpr const char* NAME = "EntranceSocket";

protected:
    void onConnect(rt::Event& event) override;
    void onClose(rt::Event& event) override;
    // Fatal (a dialog whose closing quits), except while a reconnection runs:
    // then it is one failed attempt of the cycle, which goes on.
    void ioError(rt::Event& event) override;
    void securityError(rt::Event& event) override;
};

}  // namespace game
