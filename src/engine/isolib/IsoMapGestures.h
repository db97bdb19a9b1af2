#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/isolib/IsoCamera.h"
#include "runtime/input/Gesture.h"

namespace engine {

// Reads the touches on the camera's container and hands them to hooks that
// subclasses fill in. A one-finger gesture (`isOne`) stands aside while a
// pinch is going on or more than one finger is on the map.
class IsoMapGestures : public rt::Gesture {
public:
    using Callback = std::function<void(const rt::Touch&)>;

    // Throws std::invalid_argument without a camera or its container.
    IsoMapGestures(std::shared_ptr<IsoCamera> camera, Callback callBack = {}, bool isOne = false);

    const Callback& callBack() const { return _callBack; }
    void setCallBack(Callback callBack) { _callBack = std::move(callBack); }
    const std::shared_ptr<IsoCamera>& camera() const { return _camera; }

    void dispose() override;

protected:
    void onTouch(const rt::TouchEvent& event) override;
    // The event's touch over the target.
    virtual void checkGestures(const rt::Touch&) {}
    // Every touch of the event over the target (never empty).
    virtual void checkGesturesByTouches(const std::vector<const rt::Touch*>&) {}
    void callBackWith(const rt::Touch& touch);

    std::shared_ptr<IsoCamera> _camera;

private:
    Callback _callBack;
    bool _isOne;
};

}  // namespace engine
