#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"

namespace engine {

// The parts dialogs and pop-overs share: a stage-sized backdrop and a
// render that is also a display container.

// Black at 50 % over the whole stage; a stage size not known yet counts 0.
std::shared_ptr<rt::Quad> makeModalBackdrop(double stageWidth, double stageHeight);

// The render as the display container it must be; null for no render.
// Throws std::invalid_argument naming `owner` for a render that is not one.
template <typename Render>
std::shared_ptr<rt::DisplayObjectContainer> modalRenderView(const std::shared_ptr<Render>& render,
                                                            const std::string& owner) {
    auto view = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(render);
    if (render && !view) throw std::invalid_argument(owner + ": a render must be a display container");
    return view;
}

}  // namespace engine
