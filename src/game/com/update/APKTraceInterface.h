/*
 * Passes name and msg, in that order, to the trace call; both have defaults, so Trace() works
 * alone.
 */
#pragma once

#include <string>

#include "game/com/update/BaseInterface.h"

namespace game {

// "ane_trace".
class APKTraceInterface : public BaseInterface {
public:
    using BaseInterface::BaseInterface;
    void Trace(const std::string& name = "Sarnholt", const std::string& msg = "trace") {
        call(ANE_TRACE, {name, msg});
    }
};

}  // namespace game
