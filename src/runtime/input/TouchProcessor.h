#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "runtime/display/Stage.h"
#include "runtime/input/Touch.h"

namespace rt {

// Turns raw pointer input into touch events on a stage. Input calls queue
// changes; `advanceTime` (once a frame) hit-tests and dispatches them. A
// touch keeps the target it began on until it ends; touches that did not
// change in a round become "stationary".
//
// The mouse is touch 0: "hover" while no button is down. With simulated
// multitouch on and Ctrl held (as the stage's key events report it), a second
// touch (id 1) mirrors the mouse around the centre of the stage; with Shift
// as well, both move together.
class TouchProcessor {
public:
    static constexpr int MOUSE_ID = 0;
    static constexpr int SIMULATED_ID = 1;

    explicit TouchProcessor(std::shared_ptr<Stage> stage);
    ~TouchProcessor();
    TouchProcessor(const TouchProcessor&) = delete;
    TouchProcessor& operator=(const TouchProcessor&) = delete;

    // One raw change of a touch, in stage coordinates. Non-finite positions are refused.
    void enqueue(int id, TouchPhase phase, double globalX, double globalY);
    // The mouse as touch 0.
    void mouseMove(double globalX, double globalY);
    void mouseDown(double globalX, double globalY);
    void mouseUp(double globalX, double globalY);

    // Processes the queue and dispatches the touch events.
    void advanceTime(double seconds);

    bool simulateMultitouch() const { return _simulateMultitouch; }
    void setSimulateMultitouch(bool value) { _simulateMultitouch = value; }
    // Taps closer than this in time (seconds) and space (stage units) count up `tapCount`.
    double multitapTime() const { return _multitapTime; }
    void setMultitapTime(double seconds) { _multitapTime = seconds; }
    double multitapDistance() const { return _multitapDistance; }
    void setMultitapDistance(double distance) { _multitapDistance = distance; }

    // Modifier state; normally followed from the stage's key events.
    void setModifiers(bool shiftKey, bool ctrlKey);
    size_t numCurrentTouches() const { return _current.size(); }
    size_t numQueued() const { return _queue.size(); }
    // The simulated second finger's position (meaningful while Ctrl is held).
    Point simulatedTouchPosition() const;

private:
    struct Raw {
        int id;
        TouchPhase phase;
        double x, y;
    };
    Touch* currentTouch(int id);
    void processTouch(const Raw& raw);
    void processTap(Touch& touch);
    void dispatchRound(const std::vector<int>& ids,
                       const std::vector<std::pair<Touch*, std::weak_ptr<DisplayObject>>>& hovered);
    void moveSimulatedMarker(double x, double y);
    void onKey(const Event& event);

    std::shared_ptr<Stage> _stage;
    std::deque<Raw> _queue;
    std::vector<std::unique_ptr<Touch>> _current;
    std::vector<Touch> _lastTaps;
    double _elapsed = 0;
    bool _mouseDown = false;
    bool _shiftDown = false;
    bool _ctrlDown = false;
    bool _simulateMultitouch = true;
    double _multitapTime = 0.3;
    double _multitapDistance = 25;
    Point _realMarker;
    Point _simulatedMarker;
    Point _markerCenter;
    ScopedListener _keyDown;
    ScopedListener _keyUp;
};

}  // namespace rt
