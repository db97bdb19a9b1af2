/*
 * Passes touch events on the camera's container to the subclass hooks, first the single touch and
 * then the whole list, unless the one-finger rule holds them back or the gesture is disposed.
 */
#include "engine/isolib/IsoMapGestures.h"

#include <stdexcept>

#include "runtime/input/PinchZoomGesture.h"

namespace engine {
namespace {

// Called in the base initialiser, so it checks the camera before the constructor moves it into
// _camera.
const std::shared_ptr<rt::Sprite>& containerOf(const std::shared_ptr<IsoCamera>& camera) {
    if (!camera || !camera->container()) throw std::invalid_argument("A map gesture needs a camera");
    return camera->container();
}

}  // namespace

IsoMapGestures::IsoMapGestures(std::shared_ptr<IsoCamera> camera, Callback callBack, bool isOne)
    : rt::Gesture(containerOf(camera)),
      _camera(std::move(camera)),
      _callBack(std::move(callBack)),
      _isOne(isOne) {}

void IsoMapGestures::dispose() {
    _callBack = nullptr;
    rt::Gesture::dispose();
    _camera.reset();
}

void IsoMapGestures::onTouch(const rt::TouchEvent& event) {
    const rt::DisplayObject* owner = target();
    if (!owner || !_camera) return;
    std::vector<const rt::Touch*> touches = event.getTouches(owner);
    if (_isOne && (rt::PinchZoomGesture::isPinching() || touches.size() > 1)) return;
    if (const rt::Touch* touch = event.getTouch(owner)) checkGestures(*touch);
    // checkGestures may dispose the gesture, so its state is tested again before the second hook.
    if (!touches.empty() && !isDisposed()) checkGesturesByTouches(touches);
}

void IsoMapGestures::callBackWith(const rt::Touch& touch) {
    Callback callBack = _callBack;  // a copy: the callback may dispose the gesture
    if (callBack) callBack(touch);
}

}  // namespace engine
