#pragma once

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

// The plain container that views are built from.
class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;
};

}  // namespace rt
