#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IDataDispose.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Timer;
}

namespace game {

// The reconnection cycle after the game connection was lost: a 5 s timer
// shows the progress out of 12 on the loading scene and, on ticks 1 to 11,
// starts an attempt through the entrance server, unless the previous attempt
// is still under way. An attempt counts as failed on its own connection error
// or close, or after ATTEMPT_TIMEOUT_MS. The twelfth tick gives up with the
// fatal dialog, whose closing quits. The next "cityInitComplete" ends the
// cycle; so does a logout (the IDataDispose broadcast), which also forgets
// the kick.
class SocketLogic : public IDataDispose {
public:
    static constexpr uint32_t MAX_RECONNET_COUNT = 12;
    static constexpr double RECONNET_DELAY_MS = 5000;
    // An attempt that has neither failed nor reached the city by then is given up.
    static constexpr int64_t ATTEMPT_TIMEOUT_MS = 20000;
    static constexpr const char* CLEAR_LAY_DATA = "clear_lay_data";

    // What the new city after a reconnection asks of the country map, which
    // sits above: set at start-up by the map (`CountryNetLogic::enrollWithSocket`).
    // Unset, nothing.
    struct MapHooks {
        // The new connection has not entered the map: it is entered and its own marches asked for again.
        std::function<void()> reconnected;
        // A move to another server while on the country map: the map of the new world.
        std::function<void()> serverMoved;
    };
    static inline MapHooks mapHooks;

    static SocketLogic& getInstance();
    // A fresh instance: no timer, no bus listener, no map hooks (tests).
    static void resetForTests();
    ~SocketLogic() override;

    // Listens to "cityInitComplete" on the bus; call once the bus exists.
    void initialize();
    // The game connection closed, or a kick moves the player to another
    // server (code 14): starts the cycle, or restarts it for a move. A kicked
    // player is not reconnected: after a kick that left the session running
    // (code 0) the lost connection's dialog says so and quits. A close
    // during a running cycle only fails the attempt under way.
    void tryReconnet();
    // The attempt under way has failed; the next tick starts another.
    void attemptFailed();

    void dataDispose() override;

    // Ticks of the running cycle; 0 before the first.
    uint32_t count() const { return _count; }
    bool running() const;
    bool attemptUnderWay() const;

private:
    SocketLogic();
    void start(bool moving);
    void onTick();
    void startAttempt();
    void watchEntrance();
    void onCityInitComplete();
    void endCycle();
    void stopTimer();

    uint32_t _count = 0;
    bool _attempting = false;
    int64_t _attemptStartedAt = 0;
    std::unique_ptr<rt::Timer> _timer;
    rt::ScopedListener _tickListener;
    rt::ScopedListener _cityListener;
    std::vector<rt::ScopedListener> _attemptListeners;
    InterFaceRegistration _registration;
};

}  // namespace game
