/*
 * Issues the stop call without arguments; after dispose it does nothing.
 */
#pragma once

#include "game/com/update/BaseInterface.h"

namespace game {

// "ane_stopServer".
class APKStopServerInterface : public BaseInterface {
public:
    using BaseInterface::BaseInterface;
    void stopServer() { call(ANE_STOP_SERVER); }
};

}  // namespace game
