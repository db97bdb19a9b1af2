#pragma once

#include <cstdint>
#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class Timer;
}

namespace game {

// The server-synchronised clock: set from the server's time and advanced by
// the runtime's millisecond counter. Once set it sends the keep-alive (5001
// action 1) every 6000 ms.
class HeartBeat {
public:
    static constexpr double KEEP_ALIVE_MS = 6000;

    static HeartBeat& getInstance();
    // A fresh instance (tests).
    static void resetForTests();

    // Milliseconds since 1970-01-01 UTC; 0 until the server time arrived.
    int64_t systemDate() const;
    // Sets the clock to the server's time and restarts its advance and the keep-alive.
    void setSeverTime(int64_t millis);

private:
    HeartBeat() = default;

    bool _set = false;
    int64_t _serverMillis = 0;
    int64_t _setAtCounter = 0;
    std::unique_ptr<rt::Timer> _keepAlive;
    rt::ScopedListener _keepAliveListener;
};

}  // namespace game
