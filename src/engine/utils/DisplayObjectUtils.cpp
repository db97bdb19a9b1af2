/*
 * Draws a display object into pixel data by handing it to a renderer: the running app's own,
 * unless the caller passes another one.
 */
#include "engine/utils/DisplayObjectUtils.h"

#include <stdexcept>

#include "runtime/app/App.h"
#include "runtime/render/Renderer.h"

namespace engine {

rt::PixelData DisplayObjectUtils::copyToBitmap(rt::DisplayObject& disp) {
    rt::App* app = rt::App::current();
    if (!app) throw std::logic_error("DisplayObjectUtils::copyToBitmap: no app is running");
    return copyToBitmap(disp, app->renderer());
}

rt::PixelData DisplayObjectUtils::copyToBitmap(rt::DisplayObject& disp, rt::Renderer& renderer) {
    return renderer.copyToBitmap(disp);
}

}  // namespace engine
