#pragma once

#include <cstdint>
#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class Timer;
}

namespace game {

// The reconnection cycle after the game connection was lost: every 5 s a new
// attempt through the entrance server, with the progress out of 12 on the
// loading scene; the twelfth tick gives up with a fatal dialog. The next
// "cityInitComplete" ends the cycle. A connect that fails meanwhile only ends
// its attempt (the sockets check `CommonNet::isReconnection`).
class SocketLogic {
public:
    static constexpr uint32_t MAX_RECONNET_COUNT = 12;
    static constexpr double RECONNET_DELAY_MS = 5000;
    static constexpr const char* CLEAR_LAY_DATA = "clear_lay_data";

    static SocketLogic& getInstance();
    // A fresh instance: no timer, no bus listener (tests).
    static void resetForTests();

    // Listens to "cityInitComplete" on the bus; call once the bus exists.
    void initialize();
    // Starts (or restarts) the cycle, unless the player is being kicked with
    // a code other than 14: then only a log line.
    void tryReconnet();

    // Ticks of the running cycle; 0 before the first.
    uint32_t count() const { return _count; }
    bool running() const;

private:
    SocketLogic() = default;
    void onTick();
    void onCityInitComplete();
    void stopTimer();

    uint32_t _count = 0;
    std::unique_ptr<rt::Timer> _timer;
    rt::ScopedListener _tickListener;
    rt::ScopedListener _cityListener;
};

}  // namespace game
