#pragma once

#include "runtime/events/EventDispatcher.h"

namespace engine {

// The frame-rate meter: frames counted over windows of just over 0.5 s of
// frame time on the stage's enter-frame event.
class FPS {
public:
    static constexpr double WINDOW_SECONDS = 0.5;

    static FPS& getInstance();
    static void resetForTests();

    // Listens to the enter-frame event of the stage of `StageConstants` and starts counting.
    void initialize();
    // Frames per second over the window counted so far.
    void update();
    // The last measured frames per second; 0 before the first window has passed.
    double currentFps() const { return _currentFps; }

private:
    FPS() = default;
    void onFrame(double seconds);

    int _frames = 0;
    double _time = 0;
    double _currentFps = 0;
    rt::ScopedListener _enterFrame;
};

}  // namespace engine
