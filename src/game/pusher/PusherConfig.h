#pragma once

namespace game {

// The settings and server switches of the update pipeline's version answer,
// as far as the views read them.
class PusherConfig {
public:
    // Top-up is offered; the server's client parameters may switch it off.
    static inline bool CLIENT_CHARGE = true;
};

}  // namespace game
