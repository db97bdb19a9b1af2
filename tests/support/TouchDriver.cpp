/*
 * Feeds a single touch, id 0, to the touch processor and runs a frame after each phase. The last
 * position is remembered, so moves start from it and the release happens there.
 */
#include "support/TouchDriver.h"

namespace testsupport {

TouchDriver::TouchDriver(double stageWidth, double stageHeight)
    : _stage(std::make_shared<rt::Stage>(stageWidth, stageHeight)), _touches(_stage) {}

TouchDriver::~TouchDriver() {
    _stage->dispose();
}

void TouchDriver::frame() {
    // Touches go first, so the stage's frame already sees their effects.
    _touches.advanceTime(FRAME);
    _stage->advanceTime(FRAME);
}

void TouchDriver::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void TouchDriver::down(double x, double y) {
    _x = x;
    _y = y;
    _touches.enqueue(0, rt::TouchPhase::BEGAN, x, y);
    frame();
}

void TouchDriver::moveTo(double x, double y, int steps) {
    // The start is fixed before the loop because _x and _y change in it: from 0 to 80 in 8 steps
    // gives 10, 20 and so on.
    double fromX = _x, fromY = _y;
    for (int i = 1; i <= steps; ++i) {
        _x = fromX + (x - fromX) * i / steps;
        _y = fromY + (y - fromY) * i / steps;
        _touches.enqueue(0, rt::TouchPhase::MOVED, _x, _y);
        frame();
    }
}

void TouchDriver::up() {
    _touches.enqueue(0, rt::TouchPhase::ENDED, _x, _y);
    frame();
}

void TouchDriver::drag(double x, double fromY, double toY, int steps) {
    down(x, fromY);
    moveTo(x, toY, steps);
    up();
}

void TouchDriver::tap(double x, double y) {
    down(x, y);
    up();
}

}  // namespace testsupport
