#include "game/customUI/button/ButtonLabelFit.h"

#include <algorithm>

#include "runtime/assetpack/PackButton.h"
#include "runtime/text/TextField.h"

namespace game {

void ButtonLabelFit::fit(rt::PackButton& button, double minSize, double margin) {
    const auto& label = button.textField();
    if (!label) return;
    label->setWordWrap(false);
    const double room = std::max(1.0, button.buttonWidth() - 2 * margin);
    double size = button.labelStyle().fontSize;
    label->setFontSize(size);
    while (size > minSize && label->textWidth() > room) {
        size = std::max(minSize, size - 1);
        label->setFontSize(size);
    }
}

}  // namespace game
