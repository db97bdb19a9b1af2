#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class DisplayObjectContainer;
}

namespace engine {
class JButton;
}

namespace game {

class AlertRender;

// What the march dialogs share: the dialog background of their size and a
// close button at the top right that runs `onClose`.
class MapAlertFrame {
public:
    static rt::ScopedListener build(rt::DisplayObjectContainer& dialog, double width, double height,
                                    std::function<void()> onClose);
    // A tap on the button runs `onTap`; the listener goes to `listeners`.
    static void onTap(const rt::DisplayObjectPtr& button, std::vector<rt::ScopedListener>& listeners,
                      std::function<void()> onTap);
    // A button at (x, y) whose tap runs `onTap`; the listener goes to `listeners`.
    static void wire(const std::shared_ptr<engine::JButton>& button, double x, double y,
                     rt::DisplayObjectContainer& dialog, std::vector<rt::ScopedListener>& listeners,
                     std::function<void()> onTap);
    // A dialog taller than the stage (less a margin) is scaled down to fit,
    // and its size reads as the scaled one, so that it is centred whole.
    static void fitStage(AlertRender& dialog);
};

}  // namespace game
