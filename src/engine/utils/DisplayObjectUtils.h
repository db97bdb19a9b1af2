#pragma once

#include "runtime/render/Texture.h"

namespace rt {
class DisplayObject;
class Renderer;
}  // namespace rt

namespace engine {

class DisplayObjectUtils {
public:
    // The object drawn by itself in its own coordinates (position, scale and
    // parents ignored) onto transparency, from its local origin to the right
    // and bottom of its bounds, by the running app's renderer. Throws
    // std::logic_error when no app runs.
    static rt::PixelData copyToBitmap(rt::DisplayObject& disp);
    // The same through a given renderer.
    static rt::PixelData copyToBitmap(rt::DisplayObject& disp, rt::Renderer& renderer);
};

}  // namespace engine
