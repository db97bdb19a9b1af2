#pragma once

#include <string>

#include "engine/display/JButton.h"

namespace game {

// The game's yellow action button: "s9_btn_Yellow", disabled "s9_btn_Disabled", both of
// the given size, with a white label.
class YellowButton : public engine::JButton {
public:
    static constexpr const char* SKIN = "s9_btn_Yellow";

    explicit YellowButton(const std::string& label = "", double width = 130, double height = 50);
};

}  // namespace game
