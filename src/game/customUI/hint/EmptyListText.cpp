#include "game/customUI/hint/EmptyListText.h"

#include <algorithm>

namespace game {

EmptyListText::EmptyListText(double listWidth, double listHeight, const std::string& words)
    : engine::JTextField(std::max(1.0, listWidth), HEIGHT, words, COLOUR) {
    setFontSize(FONT_SIZE);
    setHAlign(rt::HAlign::Center);
    setTouchable(false);
    // A list 300 high puts the words at 300 / 3 - 30 = 70; below a height of 90 they stay at 0.
    setY(std::max(0.0, listHeight / 3 - HEIGHT / 2));
    setVisible(false);
}

}  // namespace game
