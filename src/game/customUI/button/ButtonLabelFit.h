#pragma once

namespace rt {
class PackButton;
class TextField;
}  // namespace rt

namespace game {

// Keeps a button's label on its own lines: no wrapping, and the font made
// smaller (not below `minSize`) until the widest line fits the button less
// its margins. Long language texts in small buttons otherwise wrap and are cut.
class ButtonLabelFit {
public:
    static void fit(rt::PackButton& button, double minSize = 12, double margin = 8);
    // The same for any one-line field: from `size` down until its text is at most `room` wide.
    static void fitLine(rt::TextField& label, double size, double room, double minSize = 12);
};

}  // namespace game
