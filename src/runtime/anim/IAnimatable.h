#pragma once

#include <cstdint>

namespace rt {

// Something a juggler advances each frame. Jugglers hold animatables by
// shared_ptr; an animatable that is finished or disposed calls
// `requestRemoval()` and every juggler holding it drops it before its next
// advance, so nothing calls into a disposed object.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;

    void requestRemoval() {
        _removalRequested = true;
        ++_removalRequests;
    }
    bool removalRequested() const { return _removalRequested; }
    // Called by a juggler when the animatable is (re)added.
    void clearRemovalRequest() { _removalRequested = false; }
    // How many removals were ever requested. A juggler notes it when it takes
    // the object, so a request made while it held the object still counts
    // after the object was re-added to another juggler (a finished tween
    // reset and re-added from its own completion callback).
    uint64_t removalRequests() const { return _removalRequests; }

private:
    bool _removalRequested = false;
    uint64_t _removalRequests = 0;
};

}  // namespace rt
