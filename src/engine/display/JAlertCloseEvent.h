#pragma once

#include <any>
#include <cstdint>
#include <utility>

#include "runtime/events/Event.h"

namespace engine {

// What a dialog's close handler receives: the flag of the pressed button (0
// for the close button and any other ending by the render) and the render's
// params at the time of closing. Handed to the handler, never dispatched.
class JAlertCloseEvent : public rt::Event {
public:
    static constexpr const char* JALERT = "jAlert";

    JAlertCloseEvent(uint32_t btnType, std::any params)
        : rt::Event(JALERT), _btnType(btnType), _params(std::move(params)) {}

    uint32_t btnType() const { return _btnType; }
    const std::any& params() const { return _params; }

private:
    uint32_t _btnType;
    std::any _params;
};

}  // namespace engine
