#pragma once

#include <memory>

#include "runtime/display/Stage.h"
#include "runtime/input/TouchProcessor.h"

namespace testsupport {

// A stage with injected touches, advanced in fixed frames in the app's
// order (input, then enter-frame). Each touch call runs one frame.
class TouchDriver {
public:
    static constexpr double FRAME = 1.0 / 60;

    explicit TouchDriver(double stageWidth = 1136, double stageHeight = 640);
    ~TouchDriver();
    TouchDriver(const TouchDriver&) = delete;
    TouchDriver& operator=(const TouchDriver&) = delete;

    const std::shared_ptr<rt::Stage>& stage() const { return _stage; }
    rt::TouchProcessor& touches() { return _touches; }

    void frame();
    void frames(int count);
    void down(double x, double y);
    // The finger moves from where it is in equal steps, one per frame.
    void moveTo(double x, double y, int steps = 8);
    void up();
    // Down, moves and up where the moves ended.
    void drag(double x, double fromY, double toY, int steps = 8);
    // Down and up at one point.
    void tap(double x, double y);

private:
    std::shared_ptr<rt::Stage> _stage;
    rt::TouchProcessor _touches;
    double _x = 0;
    double _y = 0;
};

}  // namespace testsupport
