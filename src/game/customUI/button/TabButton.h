#pragma once

#include <cstdint>
#include <string>

#include "engine/display/JTabButton.h"

namespace game {

// The game's tab button: a normal and a selected scale-9 skin by name, and
// optionally a label colour while selected (0 means none).
class TabButton : public engine::JTabButton {
public:
    // A width or height above 0 is given to both skins.
    TabButton(const std::string& normalSkinName, const std::string& selectedSkinName, double width = 0,
              double height = 0, const std::string& label = "");

    uint32_t selectedTxtColor() const { return _selectedTxtColor; }
    // Keeps the label's colour at this moment as the colour of the deselected button.
    void setSelectedTxtColor(uint32_t value);
    uint32_t defaultTxtColor() const { return _defaultTxtColor; }

    void setIsSelected(bool value) override;

private:
    uint32_t _selectedTxtColor = 0;
    uint32_t _defaultTxtColor = 0;
};

}  // namespace game
