#pragma once

#include "runtime/events/EventDispatcher.h"

namespace game {

// Sends the initial request batch on every "cityInitComplete": after each
// login, reconnection and move to another server.
class CoreLogic {
public:
    static CoreLogic& getInstance();
    static void resetForTests();

    // Listens to "cityInitComplete"; call after SocketLogic::initialize, so
    // that a reconnection has ended before the batch goes out.
    void initialize();
    // The batch in its fixed order, then the tutorial rendezvous: the map
    // information counts as requested, the tutorial step is asked for when
    // the city map is laid out, and the bottom bar checks its tips.
    void getInitData();

private:
    CoreLogic() = default;
    rt::ScopedListener _cityListener;
};

}  // namespace game
