#pragma once

// A dialog opened at its own scale and whole on the stage: one unit of it is one pixel of the stage,
// and it lies between the stage's top and bottom (the alert layer `layer` stands at the stage's origin).

#include <gtest/gtest.h>

#include "runtime/display/DisplayObject.h"

namespace featuretest {

inline void expectOpenedWhole(rt::DisplayObject& dialog, rt::DisplayObject& layer, double stageHeight) {
    const rt::Point origin = dialog.localToGlobal({0, 0}), unit = dialog.localToGlobal({1, 1});
    EXPECT_NEAR(unit.x - origin.x, 1, 1e-6) << "shrunk";
    EXPECT_NEAR(unit.y - origin.y, 1, 1e-6) << "shrunk";
    const rt::Rectangle at = dialog.getBounds(&layer);
    EXPECT_GE(at.top(), -0.5);
    EXPECT_LE(at.bottom(), stageHeight + 0.5);
}

}  // namespace featuretest
