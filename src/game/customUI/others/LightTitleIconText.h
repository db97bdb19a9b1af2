#pragma once

#include <cstdint>

#include "engine/display/JTextField.h"
#include "game/customUI/others/TitleIconText.h"

namespace game {

// A figure row on a panel's dark content ground: the title in gold and
// the value in white, where the row's own dark text would not read.
inline void lightenTitleIconText(TitleIconText& row) {
    constexpr uint32_t TITLE_COLOUR = 0xFFE27A;
    constexpr uint32_t VALUE_COLOUR = 0xFFFFFF;
    if (row.titleText()) row.titleText()->setColor(TITLE_COLOUR);
    if (row.valueText()) row.valueText()->setColor(VALUE_COLOUR);
}

}  // namespace game
