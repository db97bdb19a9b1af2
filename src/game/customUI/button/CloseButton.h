#pragma once

#include "engine/display/JButton.h"

namespace game {

// The close button of dialogs: the image "img_btn_guanbi" at its own size, no label.
class CloseButton : public engine::JButton {
public:
    static constexpr const char* SKIN = "img_btn_guanbi";

    CloseButton();
};

}  // namespace game
