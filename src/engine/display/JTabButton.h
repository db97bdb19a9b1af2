#pragma once

#include <string>

#include "engine/display/JButton.h"

namespace engine {

// A toggle button. A tap selects it (firing the non-bubbling "change" the
// first time) and fires the bubbling "triggered"; only its owner deselects it
// through `setIsSelected`. A selected button shows its selected skin in place
// of the normal one, or, without a selected skin, its content pressed (98 %,
// kept centred) until it is deselected.
class JTabButton : public JButton {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr double PRESSED_SCALE = 0.98;

    JTabButton(rt::DisplayObjectPtr normalSkin, rt::DisplayObjectPtr selectedSkin,
               const std::string& label = "");

    bool isSelected() const { return _isSelected; }
    virtual void setIsSelected(bool value);
    double widthNumber() const { return buttonWidth(); }
    double heightNumber() const { return buttonHeight(); }
    const rt::DisplayObjectPtr& selectedSkin() const { return _selectedSkin; }

    void setEnabled(bool value) override;
    void dispose() override;

protected:
    void onTouch(const rt::TouchEvent& event) override;
    // Ends the press; selects the button and fires "change" unless it is selected.
    void setSelected();

private:
    // Shows the skin and the pressed look that the state calls for.
    void applyLook();

    rt::DisplayObjectPtr _selectedSkin;
    bool _isSelected = false;
    bool _pressed = false;
};

}  // namespace engine
