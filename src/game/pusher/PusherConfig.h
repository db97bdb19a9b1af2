#pragma once

#include <cstdint>

namespace game {

// The settings and server switches of the update pipeline's version answer,
// as far as the login road and the views read them.
class PusherConfig {
public:
    // Servers in maintenance may still be entered.
    static inline bool CLIENT_CHECKING = false;
    // Every server counts as closed.
    static inline bool CLIENT_CLOSED = false;
    // 1 while this build is newer than the published one and the server asks for the audit mode.
    static inline uint32_t CLIENT_AUDIT = 0;
    // Top-up is offered; the server's client parameters may switch it off.
    static inline bool CLIENT_CHARGE = true;

    // Back to the defaults (tests).
    static void resetForTests();
};

}  // namespace game
