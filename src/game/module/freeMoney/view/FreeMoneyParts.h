#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace engine {
class JButton;
}

namespace game {

// What the join-alliance dialogs build alike.
class FreeMoneyParts {
public:
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t PALE_YELLOW = 0xFFE9A8;
    static constexpr double PANEL_ALPHA = 0.4;

    // A line of text `width` wide at `y`, centred, taking no touches; returns its bottom.
    static double addLine(rt::Sprite& parent, const std::string& text, double size, uint32_t color,
                          double width, double y, double height);
    // The translucent panel "s9_Sekuai2" at 40 % opacity; null when the pack lacks it.
    static rt::DisplayObjectPtr addPanel(rt::Sprite& parent, double x, double y, double width, double height);
    // These dialogs leave only by their own button.
    static void hideCloseButton(const std::shared_ptr<engine::JButton>& button);
};

}  // namespace game
