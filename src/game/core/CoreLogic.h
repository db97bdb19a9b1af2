#pragma once

#include "runtime/events/EventDispatcher.h"

namespace game {

// Sends the initial requests on every "cityInitComplete" (after each login,
// reconnection and server move). For now the session's own part of the
// batch; the queries of the features join it with their features.
class CoreLogic {
public:
    static CoreLogic& getInstance();
    static void resetForTests();

    // Listens to "cityInitComplete"; call after SocketLogic::initialize, so
    // that a reconnection has ended before the batch goes out.
    void initialize();
    void sendInitialRequests();

private:
    CoreLogic() = default;
    rt::ScopedListener _cityListener;
};

}  // namespace game
