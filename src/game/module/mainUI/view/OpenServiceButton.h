#pragma once

#include "game/module/mainUI/view/MovieClipButton.h"

namespace game {

// The opening-gifts button of the city column: it opens the opening-activity panel.
class OpenServiceButton : public MovieClipButton {
public:
    static constexpr uint32_t EFFECT = 10007;
    // The name a control input presses it by.
    static constexpr const char* NAME = "openServiceButton";

    OpenServiceButton();
    // Registers the tap; call once the button is held by a shared pointer.
    void initialize() override;
    void onTap();
    void dispose() override;
};

}  // namespace game
