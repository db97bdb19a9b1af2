/*
 * Carries its own copies of the touches and filters them by target, phase and id, where a
 * criterion left out matches everything.
 */
#include "runtime/input/TouchEvent.h"

namespace rt {

TouchEvent::TouchEvent(std::vector<Touch> touches, bool shiftKey, bool ctrlKey, double timestamp)
    : Event(TOUCH, true),
      _touches(std::move(touches)),
      _shiftKey(shiftKey),
      _ctrlKey(ctrlKey),
      _timestamp(timestamp) {}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* target,
                                                 std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> out;
    for (const auto& touch : _touches) {
        if (target && !touch.isTouching(target)) continue;
        if (phase && touch.phase() != *phase) continue;
        // The pointers lead into this event's own list and are valid only while the event lives;
        // copy a touch to keep it longer.
        out.push_back(&touch);
    }
    return out;
}

const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase,
                                  int id) const {
    for (const auto& touch : _touches) {
        if (target && !touch.isTouching(target)) continue;
        if (phase && touch.phase() != *phase) continue;
        // A negative id stands for any finger, and the first match in list order wins.
        if (id >= 0 && touch.id() != id) continue;
        return &touch;
    }
    return nullptr;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const {
    return getTouch(target) != nullptr;
}

}  // namespace rt
