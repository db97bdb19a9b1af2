/*
 * Switches a tab's label between two colours as its selection changes. setSelectedTxtColor records
 * both colours, and setIsSelected applies one after the base has updated the state.
 */
#include "game/customUI/button/TabButton.h"

#include "engine/display/SkinAssets.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/text/TextField.h"

namespace game {

TabButton::TabButton(const std::string& normalSkinName, const std::string& selectedSkinName, double width,
                     double height, const std::string& label)
    : engine::JTabButton(engine::SkinAssets::s9(normalSkinName, width, height),
                         engine::SkinAssets::s9(selectedSkinName, width, height), label) {}

void TabButton::setSelectedTxtColor(uint32_t value) {
    if (value == _selectedTxtColor) return;
    _selectedTxtColor = value;
    // Call this while the tab is deselected, since the current label colour is what gets restored
    // later. The label itself is not repainted here.
    if (textField()) _defaultTxtColor = textField()->color();
}

void TabButton::setIsSelected(bool value) {
    engine::JTabButton::setIsSelected(value);
    if (!textField()) return;
    // Tests the state the base reports, not the argument. A colour of 0 leaves the label as it is,
    // so black cannot be chosen this way.
    if (isSelected() && _selectedTxtColor != 0)
        textField()->setColor(_selectedTxtColor);
    else if (!isSelected() && _defaultTxtColor != 0)
        textField()->setColor(_defaultTxtColor);
}

}  // namespace game
