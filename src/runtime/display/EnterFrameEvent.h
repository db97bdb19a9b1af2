#pragma once

#include "runtime/events/Event.h"

namespace rt {

// Sent every frame to every node on the stage that listens; the data is the
// passed time in seconds as a double as well.
class EnterFrameEvent : public Event {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";

    explicit EnterFrameEvent(double passedTime)
        : Event(ENTER_FRAME, false, passedTime), _passedTime(passedTime) {}
    double passedTime() const { return _passedTime; }

private:
    double _passedTime;
};

}  // namespace rt
