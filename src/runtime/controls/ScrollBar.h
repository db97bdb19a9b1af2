#pragma once

#include <functional>
#include <memory>

#include "runtime/controls/Control.h"
#include "runtime/controls/Direction.h"

namespace rt {

// A thin bar that shows where a scroll container's view lies in its content:
// a thumb over an optional track, the thumb as long as the view's share of
// the content (`page` over the range plus `page`) and shorter while the
// content is pulled past an edge. It only shows; it takes no touches.
class ScrollBar : public Control {
public:
    static constexpr double MINIMUM_THUMB_LENGTH = 8;

    explicit ScrollBar(Direction direction = Direction::VERTICAL);

    Direction direction() const { return _direction; }
    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    double value() const { return _value; }
    double page() const { return _page; }
    // Non-finite values are ignored.
    void setRange(double minimum, double maximum, double page);
    void setValue(double value);

    // The skins; the bar owns them. A skin replaced here is let go without being disposed.
    const DisplayObjectPtr& thumb() const { return _thumb; }
    void setThumb(DisplayObjectPtr thumb);
    const DisplayObjectPtr& track() const { return _track; }
    void setTrack(DisplayObjectPtr track);

    DisplayObject* hitTest(const Point&) override { return nullptr; }

protected:
    void draw() override;

private:
    void replaceSkin(DisplayObjectPtr& slot, DisplayObjectPtr skin, int index);

    Direction _direction;
    double _minimum = 0;
    double _maximum = 0;
    double _value = 0;
    double _page = 0;
    DisplayObjectPtr _thumb;
    DisplayObjectPtr _track;
    // The thumb's cross size as its skin came (resizing it must not change it).
    double _thumbCrossSize = 0;
};

using ScrollBarFactory = std::function<std::shared_ptr<ScrollBar>(Direction)>;

}  // namespace rt
