/*
 * Turns a finger's touch phases into camera pans: a begin stores the finger's point, each move
 * pans by the change since the stored one and replaces it, and an end forgets it. A pan is
 * followed by the clamp into the drag rectangle, so the callback runs after the position has
 * settled.
 */
#include "engine/isolib/DragIsoMapGestures.h"

namespace engine {

void DragIsoMapGestures::checkTargetPosition() {
    if (!_dragRect || !_camera) return;
    const rt::Rectangle& r = *_dragRect;
    if (_camera->x() < r.x)
        _camera->setX(r.x);
    else if (_camera->x() > r.x + r.width)
        _camera->setX(r.x + r.width);
    if (_camera->y() < r.y)
        _camera->setY(r.y);
    else if (_camera->y() > r.y + r.height)
        _camera->setY(r.y + r.height);
}

void DragIsoMapGestures::checkGestures(const rt::Touch& touch) {
    const rt::DisplayObject* view = target() ? target()->parent() : nullptr;
    switch (touch.phase()) {
        case rt::TouchPhase::BEGAN:
            _down = touch.getLocation(view);
            callBackWith(touch);
            break;
        case rt::TouchPhase::MOVED: {
            if (!_down) return;  // a move without its beginning does not pan
            rt::Point p = touch.getLocation(view);
            // Old minus new: a finger going from x 300 to 280 pans by +20.
            _camera->panBy(_down->x - p.x, _down->y - p.y);
            _down = p;
            checkTargetPosition();
            callBackWith(touch);
            break;
        }
        case rt::TouchPhase::ENDED:
            _down.reset();
            callBackWith(touch);
            break;
        default:
            break;
    }
}

}  // namespace engine
