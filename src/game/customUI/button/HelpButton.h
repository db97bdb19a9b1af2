#pragma once

#include "engine/display/JButton.h"

namespace game {

// The "?" button: "s9_btn_Green" at 64 x 64 with a label of font size 48.
class HelpButton : public engine::JButton {
public:
    static constexpr double SIZE = 64;
    static constexpr double LABEL_SIZE = 48;

    HelpButton();
};

}  // namespace game
