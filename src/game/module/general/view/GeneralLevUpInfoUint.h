#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace rt {
class Image;
}

namespace game {

class AlertRender;

// The title band of congratulation dialogs: a large caption (by default the
// congratulations text) over a line of text, on the band picture; a lost
// fight's dialog puts it on the failure picture.
class GeneralLevUpInfoUint : public rt::Sprite {
public:
    static constexpr double WIDTH = 580, HEIGHT = 150;
    static constexpr const char* BAND = "img_generalsLevUpDes";
    static constexpr const char* FAIL_BAND = "img_checkPointWarFail";

    GeneralLevUpInfoUint();

    // The dialog this band crowns (a rise, a campaign won), `width` x `height`:
    // its background, the band over its top edge at `bandX`, a line
    // `lineBottom` above its foot with a confirm button worded `confirm`
    // under it, and a close button at the top right; both buttons close the
    // dialog (their listeners go into `listeners`). Returns the band.
    static std::shared_ptr<GeneralLevUpInfoUint> crown(AlertRender& dialog, double width, double height,
                                                       double bandX, double lineBottom,
                                                       const std::string& confirm,
                                                       std::vector<rt::ScopedListener>& listeners);

    void setDesTextValue(const std::string& value);
    void setInfoTextValue(const std::string& value);
    void setInfoTextColor(uint32_t value);
    void setInfoTextSize(double value);
    // The band's picture becomes the failure picture.
    void changeFailSkin();
    const std::shared_ptr<engine::JTextField>& desText() const { return _des; }
    const std::shared_ptr<engine::JTextField>& infoText() const { return _info; }
    const std::shared_ptr<rt::Image>& band() const { return _band; }

private:
    std::shared_ptr<rt::Image> placeBand(const char* picture);

    std::shared_ptr<rt::Image> _band;
    std::shared_ptr<engine::JTextField> _des, _info;
};

}  // namespace game
