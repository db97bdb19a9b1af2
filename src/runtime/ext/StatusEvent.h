#pragma once

#include <string>

#include "runtime/events/Event.h"

namespace rt {

// A status report of a native extension: "status" with two texts, `code`
// and `level`, whose meaning each extension defines.
class StatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";

    StatusEvent(std::string code, std::string level)
        : Event(STATUS), _code(std::move(code)), _level(std::move(level)) {}

    const std::string& code() const { return _code; }
    const std::string& level() const { return _level; }

private:
    std::string _code;
    std::string _level;
};

}  // namespace rt
