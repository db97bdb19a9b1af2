#pragma once

#include <string>

#include "engine/display/SkinAssets.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Scale9Image.h"

namespace game {

// A dialog's frame of two halves of one scale-9 picture, the right one
// mirrored, `width` × `height` from the parent's origin.
inline void addMirroredFrame(rt::DisplayObjectContainer& parent, const std::string& skin, double width,
                             double height) {
    auto left = engine::SkinAssets::s9(skin, width / 2, height);
    auto right = engine::SkinAssets::s9(skin, width / 2, height);
    if (!left || !right) return;
    parent.addChild(left);
    right->setScaleX(-right->scaleX());
    right->setX(width);
    parent.addChild(right);
}

}  // namespace game
