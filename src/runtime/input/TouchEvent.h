#pragma once

#include <optional>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/input/Touch.h"

namespace rt {

// "touch", bubbling. Carries every current touch; each touched object (and
// each of its ancestors) receives one such event per round of input, even
// when several touches are on it.
class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH = "touch";

    TouchEvent(std::vector<Touch> touches, bool shiftKey = false, bool ctrlKey = false, double timestamp = 0);

    const std::vector<Touch>& touches() const { return _touches; }
    size_t numTouches() const { return _touches.size(); }
    bool shiftKey() const { return _shiftKey; }
    bool ctrlKey() const { return _ctrlKey; }
    double timestamp() const { return _timestamp; }

    // The touches on `target` or inside it (nullptr: every touch), optionally of one phase.
    std::vector<const Touch*> getTouches(const DisplayObject* target,
                                         std::optional<TouchPhase> phase = std::nullopt) const;
    // The first of those, optionally of one id; nullptr when there is none.
    const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt,
                          int id = -1) const;
    // Whether any touch is on `target` or inside it.
    bool interactsWith(const DisplayObject* target) const;

private:
    std::vector<Touch> _touches;
    bool _shiftKey;
    bool _ctrlKey;
    double _timestamp;
};

}  // namespace rt
