/*
 * Lowers a label's font size step by step until its measured text fits the room that the button
 * leaves.
 */
#include "game/customUI/button/ButtonLabelFit.h"

#include <algorithm>

#include "runtime/assetpack/PackButton.h"
#include "runtime/text/TextField.h"

namespace game {

void ButtonLabelFit::fit(rt::PackButton& button, double minSize, double margin) {
    const auto& label = button.textField();
    if (!label) return;
    // A button 100 wide with margins of 8 leaves 84; the room never drops below 1.
    fitLine(*label, button.labelStyle().fontSize, std::max(1.0, button.buttonWidth() - 2 * margin), minSize);
}

void ButtonLabelFit::fitLine(rt::TextField& label, double size, double room, double minSize) {
    label.setWordWrap(false);
    label.setFontSize(size);
    while (size > minSize && label.textWidth() > room) {
        // The last step may be shorter: with a minimum of 12, 12.5 goes to 12, where the loop ends
        // even if the text is still too wide.
        size = std::max(minSize, size - 1);
        label.setFontSize(size);
    }
}

}  // namespace game
