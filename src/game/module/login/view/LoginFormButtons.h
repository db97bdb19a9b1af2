#pragma once

#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"

namespace engine {
class JButton;
}

namespace game {

// The foot of the own-account forms: the main button at the bottom right
// ("img_loginBtn1"), the other at the bottom left ("img_loginBtn2") and a
// 2-pixel line across the form above them. Placed at the form's top left.
class LoginFormButtons : public engine::BaseSprite {
public:
    static constexpr const char* MAIN_SKIN = "img_loginBtn1";
    static constexpr const char* OTHER_SKIN = "img_loginBtn2";
    static constexpr double MARGIN = 30;
    static constexpr double LINE_GAP = 20;

    LoginFormButtons(double formWidth, double formHeight, const std::string& mainLabel,
                     const std::string& otherLabel);
    ~LoginFormButtons() override;

    const std::shared_ptr<engine::JButton>& mainButton() const { return _main; }
    const std::shared_ptr<engine::JButton>& otherButton() const { return _other; }

    void dispose() override;

private:
    std::shared_ptr<engine::JButton> _main;
    std::shared_ptr<engine::JButton> _other;
};

}  // namespace game
