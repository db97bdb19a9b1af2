#pragma once

#include <string>

#include "runtime/events/Event.h"

namespace game {

// A status report of the update and push extension.
class ANESyncEvent : public rt::Event {
public:
    static constexpr const char* ANE_SYSC_EVENT = "ane_sysc_event";

    ANESyncEvent(std::string code, std::string level)
        : rt::Event(ANE_SYSC_EVENT), code(std::move(code)), level(std::move(level)) {}

    std::string code;
    std::string level;
};

}  // namespace game
