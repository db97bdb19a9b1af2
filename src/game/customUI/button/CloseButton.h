#pragma once

#include "engine/display/JButton.h"

namespace game {

// The close button of dialogs: the image "img_btn_guanbi" at its own size, no label;
// or, for full-screen panels with a bar of their own, a red square of the given side
// bearing the cross "img_close".
class CloseButton : public engine::JButton {
public:
    static constexpr const char* SKIN = "img_btn_guanbi";
    static constexpr const char* CROSS = "img_close";

    CloseButton();
    explicit CloseButton(double side);
};

}  // namespace game
