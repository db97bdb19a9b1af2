#pragma once

#include <memory>
#include <vector>

#include "runtime/geom/Point.h"
#include "runtime/input/TouchPhase.h"

namespace rt {

class DisplayObject;

// One finger (or the mouse) as a touch event reports it. The target is the
// object hit when the touch began (or, while hovering, the object under the
// pointer); it keeps the touch until the touch ends.
class Touch {
public:
    Touch(int id, TouchPhase phase, double globalX, double globalY);

    int id() const { return _id; }
    TouchPhase phase() const { return _phase; }
    double globalX() const { return _globalX; }
    double globalY() const { return _globalY; }
    double previousGlobalX() const { return _previousGlobalX; }
    double previousGlobalY() const { return _previousGlobalY; }
    // 1 for a single tap, 2 for a double tap, ...
    int tapCount() const { return _tapCount; }
    // Seconds of the touch processor's clock at the last change.
    double timestamp() const { return _timestamp; }
    // The captured target, or nullptr (none hit, or it is gone).
    DisplayObject* target() const;

    // The position and the previous position in the coordinates of `space` (nullptr: global).
    Point getLocation(const DisplayObject* space = nullptr) const;
    Point getPreviousLocation(const DisplayObject* space = nullptr) const;
    // The movement since the previous position, in the coordinates of `space`.
    Point getMovement(const DisplayObject* space = nullptr) const;

    // Whether the target is `object` or inside it (as the tree was when the event was sent).
    bool isTouching(const DisplayObject* object) const;
    // A tap on `object`: the touch ended, it began on `object` (or inside it),
    // and it ended over `object` as the stage hit test sees it.
    bool isTapOn(const DisplayObject* object) const;

private:
    friend class TouchProcessor;
    void setPosition(double x, double y);
    void setTarget(const std::shared_ptr<DisplayObject>& target);
    void captureBubbleChain();

    int _id;
    TouchPhase _phase;
    double _globalX, _globalY;
    double _previousGlobalX, _previousGlobalY;
    int _tapCount = 0;
    double _timestamp = 0;
    std::weak_ptr<DisplayObject> _target;
    // Identities only (never dereferenced): the target and its ancestors.
    std::vector<const DisplayObject*> _bubbleChain;
};

}  // namespace rt
