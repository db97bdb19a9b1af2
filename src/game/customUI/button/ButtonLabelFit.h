#pragma once

namespace rt {
class PackButton;
}

namespace game {

// Keeps a button's label on its own lines: no wrapping, and the font made
// smaller (not below `minSize`) until the widest line fits the button less
// its margins. Long language texts in small buttons otherwise wrap and are cut.
class ButtonLabelFit {
public:
    static void fit(rt::PackButton& button, double minSize = 12, double margin = 8);
};

}  // namespace game
