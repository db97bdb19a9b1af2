#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"
#include "game/customUI/suspend/ISuspendRender.h"

namespace game {

class JAlertBg;

// The common base of pop-over contents, drawn on the dialog background: the
// render's size is its background's. Derived renders set their id, extend
// `showRender` with their content and end themselves with `dispatchClose`.
class SuspendRender : public engine::BaseSprite, public ISuspendRender {
public:
    explicit SuspendRender(double width = 211, double height = 177);

    std::string suspendId() const override { return _suspendId; }
    double renderWidth() const override;
    double renderHeight() const override;
    // The background's content rectangle.
    double viewRectX() const;
    double viewRectY() const;
    double viewRectWidth() const;
    double viewRectHeight() const;
    double width() const override { return renderWidth(); }
    double height() const override { return renderHeight(); }
    // Resize the background.
    void setWidth(double value) override;
    void setHeight(double value) override;
    // None.
    std::any params() const override { return {}; }
    // Takes the "width" and "height" entries of the parameters, when present.
    void showRender(const std::any& data) override;

    const std::shared_ptr<JAlertBg>& alertBg() const { return _alertBg; }

    void dispose() override;

protected:
    void dispatchClose();

    std::shared_ptr<JAlertBg> _alertBg;
    std::string _suspendId;
};

}  // namespace game
