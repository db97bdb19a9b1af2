#pragma once

#include "engine/display/JIcon.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// The general cell. With `stopEventImmediate` the touches made on it reach
// no further listener, its parents included: a scrolling parent does not
// drag from them. Make it with `JUnit::create<GeneralUnit>()`.
class GeneralUnit : public engine::JIcon {
public:
    GeneralUnit();

    bool stopEventImmediate = false;

private:
    rt::ScopedListener _stopListener;
};

}  // namespace game
