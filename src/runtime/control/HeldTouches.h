#pragma once

#include <string>

namespace rt {

// A view that, for a while, takes touches and does nothing with them on
// purpose (a dialog whose entrance still runs, the input blocker under it)
// says so here, so that a finger's refusal names the reason rather than
// only the covering view. Display objects implement it beside their class.
class HeldTouches {
public:
    virtual ~HeldTouches() = default;
    // Why a touch on the view does nothing now; empty while it acts on touches.
    virtual std::string touchesHeld() const = 0;
};

}  // namespace rt
