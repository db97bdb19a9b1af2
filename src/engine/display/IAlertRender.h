#pragma once

#include <any>
#include <string>

namespace engine {

// The content of a modal dialog. A render is a display container (renders
// derive from rt::Sprite as well); it ends its dialog by dispatching the
// non-bubbling event "close" with the pressed button's flag (uint32_t, 0
// when no button was pressed) as data.
class IAlertRender {
public:
    static constexpr const char* CLOSE = "close";

    virtual ~IAlertRender() = default;

    virtual std::string renderId() const = 0;
    virtual double renderWidth() const = 0;
    virtual void setRenderWidth(double value) = 0;
    virtual double renderHeight() const = 0;
    virtual void setRenderHeight(double value) = 0;
    // What the close handler receives.
    virtual const std::any& params() const = 0;
    virtual void setParams(std::any value) = 0;
    // The data given to the dialog manager: a display object, RenderParams or nothing.
    virtual void showRender(const std::any& data) = 0;
    // Ends the dialog without a pressed button.
    virtual void close(const std::string& id = "") = 0;
    virtual void dispose() = 0;
};

}  // namespace engine
