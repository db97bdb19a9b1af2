#pragma once

#include <memory>

#include "runtime/controls/Control.h"
#include "runtime/controls/Direction.h"
#include "runtime/controls/TouchGroup.h"
#include "runtime/input/TouchEvent.h"

namespace rt {

// A thumb dragged along a single track to pick a value between `minimum`
// and `maximum`, in steps of `step` (0: any value). A press on the track
// beside the thumb moves the value by `page` towards the press. Horizontal
// sliders grow to the right, vertical ones upwards. "change" follows every
// change of the value, also while the thumb is dragged.
//
// Skins: the thumb's and the track's, each with an optional pressed look.
// The slider owns them; a skin replaced is let go without being disposed.
// The track fills the slider (`layoutTrack`, which derived sliders extend);
// the thumb keeps its own size.
class Slider : public Control {
public:
    explicit Slider(Direction direction = Direction::HORIZONTAL);
    ~Slider() override;

    Direction direction() const { return _direction; }
    void setDirection(Direction direction);

    double minimum() const { return _minimum; }
    void setMinimum(double value);
    double maximum() const { return _maximum; }
    void setMaximum(double value);
    double step() const { return _step; }
    void setStep(double value);
    // The move of a press on the track; 0 (the default) moves by `step`.
    double page() const { return _page; }
    void setPage(double value);
    double value() const { return _value; }
    // Aligned to the step from the minimum, then held within the range.
    // Non-finite values are ignored.
    void setValue(double value);

    void setThumbSkins(DisplayObjectPtr normal, DisplayObjectPtr down = nullptr);
    void setTrackSkins(DisplayObjectPtr normal, DisplayObjectPtr down = nullptr);
    const DisplayObjectPtr& thumbSkin() const { return _thumb; }
    const DisplayObjectPtr& thumbDownSkin() const { return _thumbDown; }
    const DisplayObjectPtr& trackSkin() const { return _track; }
    const DisplayObjectPtr& trackDownSkin() const { return _trackDown; }

    bool isDragging() const { return _dragging; }

    DisplayObject* hitTest(const Point& localPoint) override;
    void dispose() override;

protected:
    void draw() override;
    // Sizes and places the track skins; the default fills the slider.
    virtual void layoutTrack();
    virtual void layoutThumb();

private:
    void replaceSkin(DisplayObjectPtr& slot, DisplayObjectPtr skin);
    void showPressed(bool thumb, bool track);
    double alignedValue(double value) const;
    double valueAtThumbPosition(double position) const;
    void onTouch(const TouchEvent& event);
    double along(const Point& p) const { return _direction == Direction::HORIZONTAL ? p.x : p.y; }

    Direction _direction;
    double _minimum = 0;
    double _maximum = 0;
    double _step = 0;
    double _page = 0;
    double _value = 0;
    DisplayObjectPtr _thumb, _thumbDown, _track, _trackDown;
    // The skins on display stand in these, at the slider's origin.
    std::shared_ptr<TouchGroup> _trackLayer = std::make_shared<TouchGroup>();
    std::shared_ptr<TouchGroup> _thumbLayer = std::make_shared<TouchGroup>();
    int _touchId = -1;
    bool _dragging = false;
    double _grabOffset = 0;
    ScopedListener _touchListener;
};

}  // namespace rt
