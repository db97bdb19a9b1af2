#pragma once

#include <any>
#include <string>

namespace game {

// The content of a pop-over. A render is a display container (renders
// derive from rt::Sprite as well); it ends its pop-over by dispatching the
// event "close" (its data is ignored).
class ISuspendRender {
public:
    static constexpr const char* CLOSE = "close";

    virtual ~ISuspendRender() = default;

    // "" means the pop-over has no id.
    virtual std::string suspendId() const = 0;
    virtual double renderWidth() const = 0;
    virtual double renderHeight() const = 0;
    // What the close handler receives.
    virtual std::any params() const = 0;
    // The parameters given to `Suspend::showRender` (an engine::RenderParams or nothing).
    virtual void showRender(const std::any& data) = 0;
};

}  // namespace game
