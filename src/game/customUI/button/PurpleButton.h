#pragma once

#include <string>

#include "engine/display/JButton.h"

namespace game {

// The game's purple action button: "s9_btn_Purple", disabled "s9_btn_Disabled", both of
// the given size, with a white label.
class PurpleButton : public engine::JButton {
public:
    static constexpr const char* SKIN = "s9_btn_Purple";

    explicit PurpleButton(const std::string& label = "", double width = 130, double height = 50);
};

}  // namespace game
