/*
 * Holds the current and previous position of one touch and relates it to display objects. Setting
 * the target also records its ancestors, so isTouching answers for the tree as it was then, while
 * isTapOn also asks the stage what lies under the finger now.
 */
#include "runtime/input/Touch.h"

#include <algorithm>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchClaims.h"

namespace rt {

Touch::Touch(int id, TouchPhase phase, double globalX, double globalY)
    : _id(id),
      _phase(phase),
      _globalX(globalX),
      _globalY(globalY),
      _previousGlobalX(globalX),
      _previousGlobalY(globalY) {}

DisplayObject* Touch::target() const {
    return _target.lock().get();
}

Point Touch::getLocation(const DisplayObject* space) const {
    Point p{_globalX, _globalY};
    return space ? space->globalToLocal(p) : p;
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    Point p{_previousGlobalX, _previousGlobalY};
    return space ? space->globalToLocal(p) : p;
}

Point Touch::getMovement(const DisplayObject* space) const {
    // Both points go through the present transform of the space, so its offset cancels out: in a
    // space scaled by 2, moving 10 global units right gives 5.
    return getLocation(space) - getPreviousLocation(space);
}

bool Touch::isTouching(const DisplayObject* object) const {
    return object && std::find(_bubbleChain.begin(), _bubbleChain.end(), object) != _bubbleChain.end();
}

bool Touch::isTapOn(const DisplayObject* object) const {
    // The chain holds bare addresses that outlive their objects, so a touch whose target is gone
    // is refused.
    if (_phase != TouchPhase::ENDED || !isTouching(object) || _target.expired()) return false;
    Stage* stage = object->stage();
    // A touch a scroll container dragged scrolled: it is no tap (TouchClaims).
    if (!stage || TouchClaims::isClaimed(*object, _id)) return false;
    const DisplayObject* hit = stage->hitTest({_globalX, _globalY});
    // The hit is often a child of the object, hence the walk up through the parents.
    for (const DisplayObject* o = hit; o; o = o->parent())
        if (o == object) return true;
    return false;
}

void Touch::setPosition(double x, double y) {
    _previousGlobalX = _globalX;
    _previousGlobalY = _globalY;
    _globalX = x;
    _globalY = y;
}

void Touch::setTarget(const std::shared_ptr<DisplayObject>& target) {
    _target = target;
    captureBubbleChain();
}

void Touch::captureBubbleChain() {
    _bubbleChain.clear();
    // The target itself comes first; without a target the chain stays empty and isTouching is
    // false for every object.
    for (const DisplayObject* o = target(); o; o = o->parent()) _bubbleChain.push_back(o);
}

}  // namespace rt
