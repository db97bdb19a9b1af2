#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/input/TouchEvent.h"

namespace rt {

// The base of the kit's controls. A control has a size of its own: the one
// set with `setSize` (or the width and height setters, which resize rather
// than scale), else the one it measures. Changes only mark it invalid;
// `validate()` then runs the set-up step once (`initialize`) and the layout
// step (`draw`). A control validates itself before it draws; layouts that
// read a child's size validate the child first.
class Control : public DisplayObjectContainer {
public:
    ~Control() override;

    // The size set from outside; 0 until set (the control measures then).
    double explicitWidth() const { return _explicitWidth; }
    double explicitHeight() const { return _explicitHeight; }
    // Negative and non-finite sizes count as 0.
    void setSize(double width, double height);
    void setWidth(double value) override;
    void setHeight(double value) override;
    // The size laid out by the last validation, before the control's own scale.
    double actualWidth() const { return _actualWidth; }
    double actualHeight() const { return _actualHeight; }

    bool isEnabled() const { return _isEnabled; }
    void setIsEnabled(bool value);

    void invalidate();
    bool isInvalid() const { return _invalid; }
    // Runs `initialize` the first time, then `draw` when invalid. Nested calls do nothing.
    void validate();
    bool isInitialized() const { return _initialized; }

    // The box (0, 0, actual width, actual height) in `targetSpace`.
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, const RenderState& state) override;

protected:
    Control();

    // Once, at the first validation: build the parts.
    virtual void initialize() {}
    // Lay out. Implementations call `setActualSize` with the size they use.
    virtual void draw() { setActualSize(_explicitWidth, _explicitHeight); }
    // Records the laid-out size; "resize" when it changed.
    void setActualSize(double width, double height);

    // Dispatches and tells whether this control is still there to go on
    // (a listener may dispose it or drop the last reference to it).
    bool dispatchSafely(const std::string& type, bool bubbles = false);

    // Follows one finger from its touch on this control to its lift: the
    // lifting touch when it ends as a tap on this control, otherwise null.
    const Touch* tapEnded(const TouchEvent& event);

private:
    int _tapTouchId = -1;
    double _explicitWidth = 0;
    double _explicitHeight = 0;
    double _actualWidth = 0;
    double _actualHeight = 0;
    bool _isEnabled = true;
    bool _invalid = true;
    bool _initialized = false;
    bool _validating = false;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace rt
