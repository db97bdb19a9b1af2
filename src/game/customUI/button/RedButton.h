#pragma once

#include <string>

#include "engine/display/JButton.h"

namespace game {

// The game's red action button: "s9_btn_Red", disabled "s9_btn_Disabled", both of
// the given size, with a white label.
class RedButton : public engine::JButton {
public:
    static constexpr const char* SKIN = "s9_btn_Red";

    explicit RedButton(const std::string& label = "", double width = 130, double height = 50);
};

}  // namespace game
