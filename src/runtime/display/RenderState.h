#pragma once

#include "runtime/geom/Matrix.h"

namespace rt {

// What a display object draws with: `matrix` maps the object's own
// coordinates to the render target (the stage for a normal frame), `alpha` is
// the object's alpha multiplied by every ancestor's.
struct RenderState {
    Matrix matrix;
    double alpha = 1;
};

}  // namespace rt
