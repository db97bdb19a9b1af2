#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace engine {
class JTextField;
}

namespace rt {
class Image;
}

namespace game {

// The title band of congratulation dialogs: a large caption (by default the
// congratulations text) over a line of text, on the band picture; a lost
// fight's dialog puts it on the failure picture.
class GeneralLevUpInfoUint : public rt::Sprite {
public:
    static constexpr double WIDTH = 580, HEIGHT = 150;
    static constexpr const char* BAND = "img_generalsLevUpDes";
    static constexpr const char* FAIL_BAND = "img_checkPointWarFail";

    GeneralLevUpInfoUint();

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
