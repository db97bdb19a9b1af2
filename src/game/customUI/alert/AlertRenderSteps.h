#pragma once

#include <any>
#include <memory>

#include "runtime/display/DisplayObject.h"

namespace rt {
class Sprite;
}

namespace engine {
class JButton;
class RenderParams;
class STextField;
}  // namespace engine

namespace game {

// Steps that the game's standard renders (with and without the ribbon) share.
class AlertRenderSteps {
public:
    // The message: 300 x 10, size `size`, 0x49200C, growing downward, left-aligned, not touchable.
    static std::shared_ptr<engine::STextField> messageField(double size);
    // Puts `part` into `render` just above `below` (at the bottom without it).
    static void putAbove(rt::Sprite& render, const rt::DisplayObjectPtr& part,
                         const rt::DisplayObjectPtr& below);
    // When `data` is a display object: puts it into the content area and widens
    // the render to it; false for any other data.
    static bool takeContents(const std::any& data, rt::Sprite& contentArea, double& renderWidth);
    // A non-zero "renderHeight" and "renderWidth" replace the size.
    static void takeSize(const engine::RenderParams* params, double& renderWidth, double& renderHeight);
    // The close button sticks out above the top right corner.
    static void placeCloseButton(const std::shared_ptr<engine::JButton>& closeBtn, double renderWidth);
    static void sizeBackground(const rt::DisplayObjectPtr& bg, double width, double height);
};

}  // namespace game
