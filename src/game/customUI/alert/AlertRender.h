#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/display/IAlertRender.h"
#include "runtime/display/Sprite.h"

namespace game {

// The bare render of dialogs that draw everything themselves. Each kind fixes
// its own id when it is constructed, so `JAlert::getAlertById` finds an open
// dialog of a kind whatever other kinds are open. The size setters only store.
class AlertRender : public rt::Sprite, public engine::IAlertRender {
public:
    explicit AlertRender(std::string renderId = "") : _renderId(std::move(renderId)) {}

    std::string renderId() const override { return _renderId; }
    double renderWidth() const override { return _renderWidth; }
    void setRenderWidth(double value) override { _renderWidth = value; }
    double renderHeight() const override { return _renderHeight; }
    void setRenderHeight(double value) override { _renderHeight = value; }
    const std::any& params() const override { return _params; }
    void setParams(std::any value) override { _params = std::move(value); }
    // Nothing here: derived dialogs draw themselves.
    void showRender(const std::any&) override {}
    // Ends the dialog with flag 0.
    void close(const std::string& = "") override { dispatchCloseEvent(0); }
    void dispose() override { rt::Sprite::dispose(); }

protected:
    void dispatchCloseEvent(uint32_t flag) { dispatchEventWith(CLOSE, false, flag); }

    double _renderWidth = 400;
    double _renderHeight = 300;
    std::any _params;

private:
    std::string _renderId;
};

}  // namespace game
