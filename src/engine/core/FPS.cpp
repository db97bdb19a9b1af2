/*
 * Measures the frame rate by summing frame times and dividing the frame count by the sum once a
 * window closes.
 */
#include "engine/core/FPS.h"

#include <memory>

#include "engine/configs/StageConstants.h"
#include "runtime/display/EnterFrameEvent.h"
#include "runtime/display/Stage.h"

namespace engine {
namespace {

std::unique_ptr<FPS>& instance() {
    static std::unique_ptr<FPS> fps;
    return fps;
}

}  // namespace

FPS& FPS::getInstance() {
    if (!instance()) instance().reset(new FPS());
    return *instance();
}

void FPS::resetForTests() {
    instance().reset();
}

void FPS::initialize() {
    _enterFrame.reset();
    if (StageConstants::nativeStage)
        _enterFrame = StageConstants::nativeStage->addEventListener(
            rt::EnterFrameEvent::ENTER_FRAME,
            [this](rt::Event& e) { onFrame(static_cast<rt::EnterFrameEvent&>(e).passedTime()); });
    // With the time at zero, update sets the rate to 0 instead of dividing.
    _frames = 0;
    _time = 0;
    update();
}

void FPS::onFrame(double seconds) {
    _time += seconds;
    ++_frames;
    // Strictly greater: frames of 0.125 s reach 0.5 after four, and the fifth closes the window
    // with 5 / 0.625 = 8.
    if (_time > WINDOW_SECONDS) {
        update();
        _frames = 0;
        _time = 0;
    }
}

void FPS::update() {
    _currentFps = _time > 0 ? _frames / _time : 0;
}

}  // namespace engine
