#pragma once

#include <memory>

namespace engine {
class BaseSocket;
}

namespace game {

// The live connections of the game protocol and the reconnection flags.
// An empty holder means that there is no such connection; the request
// writers reach their connection only through these holders.
class CommonNet {
public:
    static inline std::shared_ptr<engine::BaseSocket> ENTRANCE_SOCKET;
    static inline std::shared_ptr<engine::BaseSocket> GAME_SOCKET;
    // A reconnection is running.
    static inline bool isReconnection = false;
    // The first "cityInitComplete" since the player pressed login has been seen.
    static inline bool isGameCreated = false;
    // The logout broadcast under way empties the old kingdom's state for a
    // move to another server: what belongs to the sign-in stays.
    static inline bool isServerMove = false;

    static void resetForTests();
};

}  // namespace game
