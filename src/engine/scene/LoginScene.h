#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/BaseSprite.h"
#include "engine/display/LabelGauge.h"
#include "runtime/display/Image.h"

namespace engine {

// The start-up scene: a background, a logo and a labelled progress gauge,
// built from four images once they have loaded into the registry's image
// store; it then fires "complete". The background, centred, is enlarged
// evenly where it is smaller than the stage, so that it covers the stage at
// every aspect class. A subclass that overrides `initialize`
// calls this one first.
class LoginScene : public BaseSprite {
public:
    static constexpr const char* LOGIN_BACK = "loginBack";
    static constexpr const char* LOGO = "logo";
    static constexpr const char* LOGIN_GAUGE = "loginGauge";
    static constexpr const char* LOGIN_GAUGE_BG = "loginGaugeBg";
    static constexpr double LOGO_Y = 100;
    static constexpr double GAUGE_BOTTOM_MARGIN = 80;

    // Queues the four images; throws std::logic_error when the registry has no image store.
    LoginScene(const std::string& background, const std::string& logo, const std::string& gauge,
               const std::string& gaugeBackground);
    ~LoginScene() override;

    // Builds and lays out the scene, then fires "complete".
    void initialize() override;
    // The bar at `value` (0..1) with `text` under it (none or "" keeps the
    // previous text), and the gauge shown. Before the scene is built only the
    // ratio is kept; the gauge starts from it.
    void setRatio(double value, const std::optional<std::string>& text = std::nullopt);
    void setGaugeVisble(bool visible);
    double ratio() const { return _ratio; }
    bool built() const { return _gauge != nullptr; }

    // Releases the images and removes the background and gauge bar from the store.
    void dispose() override;

protected:
    std::shared_ptr<rt::Image> _bg;
    std::shared_ptr<rt::Image> _logo;
    std::shared_ptr<LabelGauge> _gauge;

private:
    double _ratio = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
