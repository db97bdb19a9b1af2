#pragma once

#include <memory>
#include <string>

#include "runtime/assetpack/PackElements.h"
#include "runtime/display/Sprite.h"

namespace rt {

class TextField;
class Touch;
class TouchEvent;

// The asset-pack kit's button. Its content container holds, bottom up, the
// skin that shows and the label. Exactly one skin shows: the disabled skin
// while disabled (when there is one), the down skin while pressed (when there
// is one), else the normal skin. Without a down skin a pressed button shows
// its content at 95 %, kept centred.
//
// A touch that begins on an enabled button presses it; moving further than
// the drag allowance outside the button's bounds cancels the press for the
// rest of that touch; a touch that ends while pressed fires the bubbling
// event "triggered". A disabled button ignores touches but still takes them,
// so that nothing beneath it is tapped through it.
//
// The width and height are the normal skin's when the button is made and are
// then kept as numbers (a pressed, shrunken content does not change them);
// derived buttons resize through `setButtonSize`.
class PackButton : public Sprite {
public:
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr double DOWN_SCALE = 0.95;
    static constexpr double DEFAULT_DRAG_ALLOWANCE = 40;

    // The label is not made here: a derived class's label step can only run
    // once it is constructed, so labels are given through `setText` afterwards.
    explicit PackButton(DisplayObjectPtr skin, DisplayObjectPtr downSkin = nullptr,
                        DisplayObjectPtr disabledSkin = nullptr);
    ~PackButton() override;

    const std::shared_ptr<Sprite>& content() const { return _content; }

    // Replacing a skin takes the old one off the content (the caller owns it
    // from then on) and shows the new one if the current state shows that
    // skin. A null normal skin throws std::invalid_argument.
    const DisplayObjectPtr& skin() const { return _skin; }
    virtual void setSkin(DisplayObjectPtr skin);
    const DisplayObjectPtr& downSkin() const { return _downSkin; }
    virtual void setDownSkin(DisplayObjectPtr skin);
    const DisplayObjectPtr& disabledSkin() const { return _disabledSkin; }
    virtual void setDisabledSkin(DisplayObjectPtr skin);

    // Setting a text the first time makes the label through `createTextfield`.
    const std::string& text() const { return _text; }
    virtual void setText(const std::string& value);
    // The label, or null while no text was ever set.
    const std::shared_ptr<TextField>& textField() const { return _textField; }
    // The label's font size, colour, weight and alignment (its text is ignored);
    // applied to the label now and when it is made.
    // The label's style as it shows: a caller may have sized or coloured the
    // label itself, and a style read, changed and set back must keep that.
    PackTextStyle labelStyle() const;
    void setLabelStyle(const PackTextStyle& style);

    bool enabled() const { return _enabled; }
    virtual void setEnabled(bool value);
    bool isDown() const { return _isDown; }

    // Stage units beyond the bounds a touch may move before the press is cancelled.
    double dragAllowance() const { return _dragAllowance; }
    void setDragAllowance(double value);

    double buttonWidth() const { return _buttonWidth; }
    double buttonHeight() const { return _buttonHeight; }

    // Back to the unpressed look; a press in progress is dropped.
    virtual void reset();

    // The button takes every touch on its content itself, so that a touch
    // keeps its target while the skins change under it.
    DisplayObject* hitTest(const Point& localPoint) override;
    void dispose() override;

protected:
    // Makes the label (a text field of the button's size in the label style,
    // not touchable) and adds it to the content.
    virtual void createTextfield();
    // Gives the label the button's size and puts it at the content's origin.
    virtual void layoutText();
    // The touch handling described above; derived buttons may replace it.
    virtual void onTouch(const TouchEvent& event);

    void setButtonSize(double width, double height);
    // Presses or releases the look and the down state.
    void setDown(bool down);
    // Whether a touch lies further than the drag allowance outside the bounds.
    bool isBeyondDragAllowance(const Touch& touch) const;
    // Puts the skin the state calls for at the bottom of the content.
    void showStateSkin();
    void setTextField(std::shared_ptr<TextField> field);

private:
    void replaceSkin(DisplayObjectPtr& slot, DisplayObjectPtr skin);

    std::shared_ptr<Sprite> _content;
    DisplayObjectPtr _skin;
    DisplayObjectPtr _downSkin;
    DisplayObjectPtr _disabledSkin;
    DisplayObject* _shownSkin = nullptr;
    std::string _text;
    std::shared_ptr<TextField> _textField;
    PackTextStyle _labelStyle;
    bool _enabled = true;
    bool _isDown = false;
    double _dragAllowance = DEFAULT_DRAG_ALLOWANCE;
    double _buttonWidth = 0;
    double _buttonHeight = 0;
};

}  // namespace rt
