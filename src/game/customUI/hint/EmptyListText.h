#pragma once

#include <cstddef>
#include <string>

#include "engine/display/JTextField.h"

namespace game {

// The words a list shows in its place while it has no rows: centred across the list's width, a third of
// the way down its height, and never in the way of a touch.
class EmptyListText : public engine::JTextField {
public:
    static constexpr double FONT_SIZE = 24, HEIGHT = 60;
    static constexpr uint32_t COLOUR = 0xF1E4C4;

    EmptyListText(double listWidth, double listHeight, const std::string& words);

    // Shown while the list holds no rows.
    void follow(size_t rows) { setVisible(rows == 0); }
};

}  // namespace game
