#pragma once

#include <string>

#include "engine/display/JButton.h"

namespace game {

// The start button of the login screen: the picture "img_SDKLoginBtn" with a large label.
class SDKLoginButton : public engine::JButton {
public:
    static constexpr const char* SKIN = "img_SDKLoginBtn";
    static constexpr double FONT_SIZE = 42;

    explicit SDKLoginButton(const std::string& text);
};

}  // namespace game
