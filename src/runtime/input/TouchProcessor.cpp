/*
 * Turns raw pointer changes into rounds of touch events on a stage. Mouse calls, direct `enqueue`
 * calls and Ctrl changes put entries into `_queue`, and nothing is hit-tested or dispatched until
 * `advanceTime` drains it. Each round takes at most one change per touch id, updates the touches
 * in `_current`, and then sends one shared `TouchEvent` holding copies of them. Ended touches
 * leave `_current` only after their round was dispatched, so listeners still see them. Tap
 * counting runs on `_elapsed`, the sum of the seconds passed in, not on a wall clock.
 */
#include "runtime/input/TouchProcessor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/app/Log.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/input/KeyCodes.h"
#include "runtime/input/TouchClaims.h"
#include "runtime/input/TouchEvent.h"

namespace rt {

TouchProcessor::TouchProcessor(std::shared_ptr<Stage> stage) : _stage(std::move(stage)) {
    // Tests the member, because the parameter has been moved from and is null by now.
    if (!_stage) throw std::invalid_argument("TouchProcessor needs a stage");
    // The listeners capture `this`, so the processor must stay at one address; the deleted copy
    // operations in the header rule out moving as well.
    auto onKey = [this](Event& e) { this->onKey(e); };
    _keyDown = _stage->addEventListener(KeyboardEvent::KEY_DOWN, onKey);
    _keyUp = _stage->addEventListener(KeyboardEvent::KEY_UP, onKey);
}

TouchProcessor::~TouchProcessor() = default;

// --- raw input -----------------------------------------------------------------

void TouchProcessor::enqueue(int id, TouchPhase phase, double globalX, double globalY) {
    // `TouchEvent::getTouch` takes -1 to mean that no id is asked for, so negative ids are kept
    // out here.
    if (id < 0) {
        traceErrorf("TouchProcessor: refused a touch with the negative id {}", id);
        return;
    }
    if (!std::isfinite(globalX) || !std::isfinite(globalY)) {
        traceErrorf("TouchProcessor: refused touch {} at a position that is not a finite number", id);
        return;
    }
    _queue.push_back({id, phase, globalX, globalY});
    // While Ctrl is held each mouse change is followed by its mirrored twin with the same phase.
    // The two ids differ, so from an empty queue both changes fall into one round and share one
    // event.
    if (_ctrlDown && _simulateMultitouch && id == MOUSE_ID) {
        moveSimulatedMarker(globalX, globalY);
        _queue.push_back({SIMULATED_ID, phase, _simulatedMarker.x, _simulatedMarker.y});
    }
}

void TouchProcessor::mouseMove(double globalX, double globalY) {
    // The phase is fixed when the call comes in, not when the queue is drained, so a press and a
    // release between two frames keep their own phases.
    enqueue(MOUSE_ID, _mouseDown ? TouchPhase::MOVED : TouchPhase::HOVER, globalX, globalY);
}

void TouchProcessor::mouseDown(double globalX, double globalY) {
    _mouseDown = true;
    enqueue(MOUSE_ID, TouchPhase::BEGAN, globalX, globalY);
}

void TouchProcessor::mouseUp(double globalX, double globalY) {
    // A release without a press (pressed outside the window) is only a hover.
    if (!_mouseDown) {
        enqueue(MOUSE_ID, TouchPhase::HOVER, globalX, globalY);
        return;
    }
    _mouseDown = false;
    enqueue(MOUSE_ID, TouchPhase::ENDED, globalX, globalY);
}

// --- simulated second finger --------------------------------------------------------

// The simulated finger mirrors the mouse around a centre; with Shift the
// centre follows the mouse, so both fingers move together.
void TouchProcessor::moveSimulatedMarker(double x, double y) {
    // Example without Shift: centre (400, 300) and mouse (410, 310) put the marker at (390, 290).
    // If Shift is then held and the mouse goes to (420, 310), the centre shifts by (10, 0) to
    // (410, 300) and the marker lands on (400, 290), the same step as the mouse. The step is
    // measured from the old `_realMarker`, so that is overwritten only afterwards.
    if (_shiftDown) _markerCenter = _markerCenter + (Point{x, y} - _realMarker);
    _realMarker = {x, y};
    _simulatedMarker = {2 * _markerCenter.x - x, 2 * _markerCenter.y - y};
}

Point TouchProcessor::simulatedTouchPosition() const {
    return _simulatedMarker;
}

void TouchProcessor::onKey(const Event& event) {
    const auto* key = dynamic_cast<const KeyboardEvent*>(&event);
    if (!key) return;
    bool down = event.type() == KeyboardEvent::KEY_DOWN;
    // Starts from the current flags, so a key changes its own modifier and leaves the other alone;
    // any other key passes both through unchanged.
    bool ctrl = _ctrlDown, shift = _shiftDown;
    if (key->keyCode() == KeyCodes::CONTROL || key->keyCode() == KeyCodes::COMMAND)
        ctrl = down;
    else if (key->keyCode() == KeyCodes::SHIFT)
        shift = down;
    setModifiers(shift, ctrl);
}

void TouchProcessor::setModifiers(bool shiftKey, bool ctrlKey) {
    _shiftDown = shiftKey;
    bool wasCtrlDown = _ctrlDown;
    _ctrlDown = ctrlKey;
    // The flags are stored in every case; only a real change of Ctrl with the simulation on goes
    // further.
    if (!_simulateMultitouch || wasCtrlDown == _ctrlDown) return;

    // Each change of Ctrl puts the centre back in the middle of the stage, which drops any shift
    // it gathered while Shift was held.
    _markerCenter = {_stage->stageWidth() / 2, _stage->stageHeight() / 2};
    Touch* mouse = currentTouch(MOUSE_ID);
    Touch* simulated = currentTouch(SIMULATED_ID);
    bool shift = _shiftDown;
    _shiftDown = false;  // placing the marker must not move the centre
    if (mouse) moveSimulatedMarker(mouse->globalX(), mouse->globalY());
    _shiftDown = shift;
    // Letting go of Ctrl ends a pressed simulated touch where it last was. One that only hovers
    // was never pressed, so it gets another hover instead of an end.
    if (wasCtrlDown && simulated && simulated->phase() != TouchPhase::ENDED) {
        _queue.push_back({SIMULATED_ID,
                          simulated->phase() == TouchPhase::HOVER ? TouchPhase::HOVER : TouchPhase::ENDED,
                          simulated->globalX(), simulated->globalY()});
    } else if (_ctrlDown && mouse) {
        // Ctrl pressed while the mouse is held (began, moved or stationary) starts the second
        // finger as a press; over a hovering mouse it starts as a hover.
        bool pressed = mouse->phase() != TouchPhase::HOVER && mouse->phase() != TouchPhase::ENDED;
        _queue.push_back({SIMULATED_ID, pressed ? TouchPhase::BEGAN : TouchPhase::HOVER, _simulatedMarker.x,
                          _simulatedMarker.y});
    }
}

// --- processing -------------------------------------------------------------------

Touch* TouchProcessor::currentTouch(int id) {
    // The pointer returned belongs to `_current` and is good until that touch is erased. The
    // touches are held by `unique_ptr`, so it survives growth of the vector.
    for (auto& t : _current)
        if (t->id() == id) return t.get();
    return nullptr;
}

void TouchProcessor::advanceTime(double seconds) {
    // Negative and non-finite times are ignored, so `_elapsed` never runs backwards; the queue is
    // still processed.
    if (std::isfinite(seconds) && seconds > 0) _elapsed += seconds;
    // With the default 0.3 s, a tap stamped 1.0 still counts at 1.25 and is forgotten at 1.35.
    // This runs before the queue, so `processTap` needs to compare distance only.
    std::erase_if(_lastTaps, [&](const Touch& tap) { return _elapsed - tap.timestamp() > _multitapTime; });

    // Runs until the queue is empty, so changes that a listener enqueues during a dispatch are
    // handled in this same call.
    while (!_queue.empty()) {
        // What began or moved last round and has no news is stationary now.
        for (auto& t : _current)
            if (t->phase() == TouchPhase::BEGAN || t->phase() == TouchPhase::MOVED)
                t->_phase = TouchPhase::STATIONARY;

        // One change per touch id a round; a second change of an id waits for the next round.
        std::vector<int> processed;
        std::vector<std::pair<Touch*, std::weak_ptr<DisplayObject>>> hovered;
        // Example: with 0 began, 0 moved, 1 began in the queue, the first round takes only the
        // first entry and the second round takes the other two. Merging both changes of touch 0
        // would hide the "began" from listeners.
        while (!_queue.empty() &&
               std::find(processed.begin(), processed.end(), _queue.front().id) == processed.end()) {
            Raw raw = _queue.front();
            _queue.pop_front();
            Touch* touch = currentTouch(raw.id);
            // The old target must be noted before `processTouch`, which replaces it with the new
            // hit.
            if (touch && touch->phase() == TouchPhase::HOVER && !touch->_target.expired())
                hovered.emplace_back(touch, touch->_target);
            processTouch(raw);
            processed.push_back(raw.id);
        }
        dispatchRound(processed, hovered);
        for (const auto& t : _current)
            if (t->phase() == TouchPhase::ENDED) TouchClaims::release(*_stage, t->id());
        // Must follow the dispatch, which looks touches up by id in `_current`.
        std::erase_if(_current, [](const auto& t) { return t->phase() == TouchPhase::ENDED; });
    }
}

void TouchProcessor::processTouch(const Raw& raw) {
    Touch* touch = currentTouch(raw.id);
    if (!touch) {
        _current.push_back(std::make_unique<Touch>(raw.id, raw.phase, raw.x, raw.y));
        touch = _current.back().get();
    }
    // Position and time are set before the tap check, which measures from this position and stores
    // a copy carrying this time.
    touch->setPosition(raw.x, raw.y);
    touch->_phase = raw.phase;
    touch->_timestamp = _elapsed;
    // Only a new touch or a hovering pointer looks for its target; the others keep theirs.
    // A new touch starts unclaimed, whatever became of the last one of its id.
    if (raw.phase == TouchPhase::BEGAN) TouchClaims::release(*_stage, raw.id);
    if (raw.phase == TouchPhase::HOVER || raw.phase == TouchPhase::BEGAN) {
        DisplayObject* hit = _stage->hitTest({raw.x, raw.y});
        touch->setTarget(hit ? hit->weak_from_this().lock() : nullptr);
    }
    if (raw.phase == TouchPhase::BEGAN) processTap(*touch);
}

void TouchProcessor::processTap(Touch& touch) {
    // Compares squared distances. With the default 25 (square 625), a tap 10 right and 10 down of
    // an earlier one gives 200 and counts up, while one 30 away gives 900 and starts again at 1.
    double maxSq = _multitapDistance * _multitapDistance;
    auto nearby = std::find_if(_lastTaps.begin(), _lastTaps.end(), [&](const Touch& tap) {
        double dx = tap.globalX() - touch.globalX(), dy = tap.globalY() - touch.globalY();
        return dx * dx + dy * dy <= maxSq;
    });
    if (nearby != _lastTaps.end()) {
        touch._tapCount = nearby->tapCount() + 1;
        // The old tap is replaced by the new one with the higher count, so a series keeps one
        // record and the third tap finds 2 and becomes 3.
        _lastTaps.erase(nearby);
    } else {
        touch._tapCount = 1;
    }
    _lastTaps.push_back(touch);
}

// Sends one event to each touched object and each of its ancestors, once
// each: the bubbling of a later touch stops below the first node that an
// earlier touch's event reached already.
void TouchProcessor::dispatchRound(
    const std::vector<int>& ids,
    const std::vector<std::pair<Touch*, std::weak_ptr<DisplayObject>>>& hovered) {
    std::vector<Touch> touches;
    touches.reserve(_current.size());
    for (auto& t : _current) {
        // Runs before the copy, so that the copies in the event carry what it records.
        t->captureBubbleChain();
        touches.push_back(*t);
    }
    TouchEvent event(std::move(touches), _shiftDown, _ctrlDown, _elapsed);
    std::vector<const DisplayObject*> visited;

    auto dispatchFrom = [&](const std::shared_ptr<DisplayObject>& target) {
        if (!target) return;
        std::vector<std::shared_ptr<DisplayObject>> chain;  // kept alive through the dispatch
        for (DisplayObject* o = target.get(); o; o = o->parent()) {
            // Example: a and b lie in one panel on the stage, with a touch on each. The first
            // chain is a, panel, stage; the second holds only b, since the panel was already
            // visited.
            if (std::find(visited.begin(), visited.end(), o) != visited.end()) break;
            chain.push_back(o->weak_from_this().lock());
            visited.push_back(o);
        }
        // The chain is empty when the target itself was reached before, as with two fingers on one
        // object, which then gets one event.
        if (chain.empty() || !chain.back()) return;
        DisplayObject& last = *chain.back();
        // The last node of the chain is where bubbling has to end; the flag is taken back after
        // the dispatch so that it cannot cut short a later event.
        if (last.parent()) last._stopBubbleOnce = true;
        target->dispatchEvent(event);
        last._stopBubbleOnce = false;
    };

    // A hovering pointer that moved off its object tells that object too.
    for (const auto& [touch, previous] : hovered) {
        auto old = previous.lock();
        // Old targets go first, so ancestors common to the old and the new object are reached from
        // the old one, and the new one's chain stops below them.
        if (old && touch->target() != old.get()) dispatchFrom(old);
    }
    for (int id : ids) {
        Touch* touch = currentTouch(id);
        if (touch) dispatchFrom(touch->_target.lock());
    }
}

}  // namespace rt
