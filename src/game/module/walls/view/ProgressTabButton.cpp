/*
 * Puts a progress bar on a two-skin tab button and keeps its text and fill in step with a value
 * and a maximum. Both are refreshed in setValue alone, which the constructor calls last, once the
 * bar and maximum are set.
 */
#include "game/module/walls/view/ProgressTabButton.h"

#include <algorithm>

#include "engine/display/JFlashText.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/progress/ProgressTime.h"

namespace game {

ProgressTabButton::ProgressTabButton(double width, double height, const std::string& label, uint32_t value,
                                     uint32_t max, double inset)
    : engine::JTabButton(engine::SkinAssets::s9(NORMAL_SKIN, width, height),
                         engine::SkinAssets::s9(SELECTED_SKIN, width, height), label),
      _max(max) {
    // A width of 200 with an inset of 40 gives a bar of 120; a tab narrower than both insets still
    // gets 1.
    _bar = std::make_shared<ProgressTime>(std::max(1.0, width - 2 * inset));
    _bar->setTouchable(false);
    _bar->setX(inset);
    _bar->setY(height / 2);
    if (const auto& text = _bar->textField()) text->setHAlign(rt::HAlign::Center);
    content()->addChild(_bar);
    setValue(value);
}

// The text shows the value as given while the fill stops at full: 150 of 100 reads "150/100" with
// the bar at 1.
void ProgressTabButton::setValue(uint32_t value) {
    _value = value;
    if (!_bar) return;
    if (const auto& text = _bar->textField())
        text->setText(std::to_string(value) + "/" + std::to_string(_max));
    // No capacity: an empty bar rather than a division by zero.
    _bar->setProgress(_max == 0 ? 0 : std::min(1.0, double(value) / double(_max)));
}

void ProgressTabButton::dispose() {
    if (_bar) _bar->dispose();
    _bar.reset();
    engine::JTabButton::dispose();
}

}  // namespace game
