#pragma once

#include <functional>
#include <memory>

namespace rt {
class DelayedCall;
}

namespace engine {

// A view's refresh run at most once a frame: the first ask of a frame runs
// at once, the asks after it in the same frame make one run in the next
// frame, however many records arrived. Without a frame clock (before the
// stage runs) every ask runs at once. Cancelled with its owner.
class OnceAFrame {
public:
    explicit OnceAFrame(std::function<void()> run);
    ~OnceAFrame();
    OnceAFrame(const OnceAFrame&) = delete;
    OnceAFrame& operator=(const OnceAFrame&) = delete;

    void ask();
    // Always waits for the next frame (a list growing line by line while on screen).
    void askNextFrame();
    void cancel();
    // A run waits for the next frame.
    bool waiting() const { return _waiting; }

private:
    void runAndHold();
    void holdThisFrame();

    std::function<void()> _run;
    std::shared_ptr<rt::DelayedCall> _frameEnd;  // set while this frame has had its run
    bool _waiting = false;
};

}  // namespace engine
