#pragma once

#include <string>

#include "engine/display/JButton.h"

namespace game {

// The game's green action button: "s9_btn_Green", disabled "s9_btn_Disabled", both of
// the given size, with a white label.
class GreenButton : public engine::JButton {
public:
    static constexpr const char* SKIN = "s9_btn_Green";

    explicit GreenButton(const std::string& label = "", double width = 130, double height = 50);
};

}  // namespace game
