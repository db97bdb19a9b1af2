#pragma once

namespace rt {

// Something a juggler advances each frame. Jugglers hold animatables by
// shared_ptr; an animatable that is finished or disposed calls
// `requestRemoval()` and every juggler holding it drops it before its next
// advance, so nothing calls into a disposed object.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;

    void requestRemoval() { _removalRequested = true; }
    bool removalRequested() const { return _removalRequested; }
    // Called by a juggler when the animatable is (re)added.
    void clearRemovalRequest() { _removalRequested = false; }

private:
    bool _removalRequested = false;
};

}  // namespace rt
