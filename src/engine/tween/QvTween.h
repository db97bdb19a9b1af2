#pragma once

#include <memory>

namespace rt {
class DisplayObject;
}

namespace engine {

// Small one-shot effects on display objects.
class QvTween {
public:
    // A short brightness flash: colour-matrix filters of rising and falling
    // brightness every 100 ms, and no filter at all after 400 ms (a filter the
    // target had is replaced). Runs on the runtime's timers and returns at
    // once; a target that goes away meanwhile ends the flash quietly.
    static void shine(const std::shared_ptr<rt::DisplayObject>& target);

    // Flashes still running (for tests).
    static size_t runningShines();
};

}  // namespace engine
