#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class PackButton;
class Tween;
}  // namespace rt

namespace game {

// Helpers for buttons built straight from the UI pack (not JButtons).
class ButtonUtils {
public:
    // The label's text, colour (0xRRGGBB), font size and the UI font.
    static void setSwfBtnAttrib(rt::PackButton& button, const std::string& label, uint32_t color,
                                double size);
    // Puts the named scale-9 image, sized to the button, on top of its content
    // and returns an endless 1 s fade of it to nothing, for the caller to put
    // on a juggler and take off again; null (and no image) when the pack
    // lacks the name.
    static std::shared_ptr<rt::Tween> addSwfBtnEffect(rt::PackButton& button,
                                                      const std::string& name = "s9_btn_choose");
};

}  // namespace game
