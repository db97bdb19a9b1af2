/*
 * Limits a refresh to one run a frame: while the zero-delay call is pending, further asks only set
 * a flag, which that call turns into one run and a new hold.
 */
#include "engine/display/OnceAFrame.h"

#include <utility>

#include "engine/configs/StageConstants.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Juggler.h"

namespace engine {

OnceAFrame::OnceAFrame(std::function<void()> run) : _run(std::move(run)) {}

OnceAFrame::~OnceAFrame() {
    cancel();
}

void OnceAFrame::ask() {
    if (_frameEnd) {
        _waiting = true;
        return;
    }
    runAndHold();
}

void OnceAFrame::askNextFrame() {
    // Without a juggler no later call would serve the flag, so it runs now.
    if (!StageConstants::frameJuggler()) return runAndHold();
    _waiting = true;
    if (!_frameEnd) holdThisFrame();
}

void OnceAFrame::runAndHold() {
    // Holding first makes an ask from inside the run wait instead of recursing.
    holdThisFrame();
    if (_run) _run();
}

void OnceAFrame::holdThisFrame() {
    if (auto juggler = StageConstants::frameJuggler())
        _frameEnd = juggler->delayCall(
            [this] {
                _frameEnd.reset();
                if (!_waiting) return;
                _waiting = false;
                runAndHold();
            },
            0);
}

void OnceAFrame::cancel() {
    if (_frameEnd) _frameEnd->cancel();
    _frameEnd.reset();
    _waiting = false;
}

}  // namespace engine
