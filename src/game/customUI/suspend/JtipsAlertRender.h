#pragma once

#include <any>
#include <memory>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class GreenButton;

// A plain message dialog without title: the message ("params1") over one
// confirm button; the confirm and close buttons both end it with flag 0.
class JtipsAlertRender : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "JtipsAlertRender";
    static constexpr double BUTTON_WIDTH = 180;
    static constexpr double BUTTON_GAP = 15;

    JtipsAlertRender();
    ~JtipsAlertRender() override;

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
    void dispose() override;

    const std::shared_ptr<engine::JTextField>& message() const { return _message; }
    const std::shared_ptr<GreenButton>& confirmButton() const { return _button; }

private:
    std::shared_ptr<engine::JTextField> _message;
    std::shared_ptr<GreenButton> _button;
    rt::ScopedListener _buttonListener;
};

}  // namespace game
