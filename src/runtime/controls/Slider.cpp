/*
 * Turns touches into a number within a range, kept on an optional step grid, and shows it as a
 * thumb standing on a track. Presses and drags both end in `setValue`, which aligns the value,
 * marks the control for redrawing and reports a change. Drawing runs the other way, from value to
 * thumb position, and `valueAtThumbPosition` is the inverse of that layout, so the two must change
 * together. Touch handling and hit testing validate first because they read the sizes and
 * positions that `draw` leaves behind.
 */
#include "runtime/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "runtime/controls/ControlEvents.h"

namespace rt {

Slider::Slider(Direction direction) : _direction(direction) {
    addChild(_trackLayer);
    addChild(_thumbLayer);
    _touchListener =
        addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
}

Slider::~Slider() = default;

void Slider::setDirection(Direction direction) {
    _direction = direction;
    invalidate();
}

void Slider::setMinimum(double value) {
    if (!std::isfinite(value) || value == _minimum) return;
    _minimum = value;
    invalidate();
    // Run again to fit the value to the new range. It returns early when the value stays the same,
    // yet the thumb's place still changes, hence the separate `invalidate` before it.
    setValue(_value);
}

void Slider::setMaximum(double value) {
    if (!std::isfinite(value) || value == _maximum) return;
    _maximum = value;
    invalidate();
    setValue(_value);
}

void Slider::setStep(double value) {
    // A step of 0 (negatives become 0) turns the grid off. The current value is not realigned
    // here; the step counts from the next `setValue` on.
    if (std::isfinite(value)) _step = std::max(0.0, value);
}

void Slider::setPage(double value) {
    if (std::isfinite(value)) _page = std::max(0.0, value);
}

// The grid starts at the minimum, not at 0, and clamping comes after rounding, so the maximum can
// be reached even when it lies off the grid. With range 0 to 10 and step 4, 9 becomes 8, while 10
// rounds to 12 and is clamped to 10.
double Slider::alignedValue(double value) const {
    if (_step > 0) value = _minimum + std::round((value - _minimum) / _step) * _step;
    // The minimum wins should the range be reversed.
    if (value > _maximum) value = _maximum;
    if (value < _minimum) value = _minimum;
    return value;
}

void Slider::setValue(double value) {
    if (!std::isfinite(value)) return;
    value = alignedValue(value);
    // Compared after alignment, so a drag within one step sends no event.
    if (value == _value) return;
    _value = value;
    invalidate();
    dispatchSafely(ControlEvents::CHANGE);
}

void Slider::replaceSkin(DisplayObjectPtr& slot, DisplayObjectPtr skin) {
    if (slot == skin) return;
    // The old skin is only taken off display, not disposed.
    if (slot) slot->removeFromParent();
    slot = std::move(skin);
    invalidate();
}

void Slider::setThumbSkins(DisplayObjectPtr normal, DisplayObjectPtr down) {
    replaceSkin(_thumb, std::move(normal));
    replaceSkin(_thumbDown, std::move(down));
    showPressed(false, false);
}

void Slider::setTrackSkins(DisplayObjectPtr normal, DisplayObjectPtr down) {
    replaceSkin(_track, std::move(normal));
    replaceSkin(_trackDown, std::move(down));
    showPressed(false, false);
}

// Puts the skins of the current look on display: the track below the thumb.
void Slider::showPressed(bool thumb, bool track) {
    // A missing down skin falls back to the normal one.
    DisplayObjectPtr trackShown = track && _trackDown ? _trackDown : _track;
    DisplayObjectPtr thumbShown = thumb && _thumbDown ? _thumbDown : _thumb;
    for (const DisplayObjectPtr& skin : {_track, _trackDown, _thumb, _thumbDown})
        if (skin && skin != trackShown && skin != thumbShown) skin->removeFromParent();
    if (trackShown) _trackLayer->addChild(trackShown);
    if (thumbShown) _thumbLayer->addChild(thumbShown);
}

void Slider::draw() {
    double width = explicitWidth(), height = explicitHeight();
    auto measured = [](const DisplayObjectPtr& a, const DisplayObjectPtr& b, bool horizontal) {
        double size = 0;
        for (const DisplayObjectPtr& s : {a, b})
            if (s) size = std::max(size, horizontal ? s->width() : s->height());
        return size;
    };
    if (width <= 0) width = measured(_thumb, _track, true);
    if (height <= 0) height = measured(_thumb, _track, false);
    // Must precede both layout steps, which read the actual size. An unset width or height takes
    // the larger of the normal thumb and track: a 20x20 thumb on a 200x8 track gives 200x20.
    setActualSize(width, height);
    layoutTrack();
    layoutThumb();
}

void Slider::layoutTrack() {
    for (const DisplayObjectPtr& skin : {_track, _trackDown}) {
        if (!skin) continue;
        skin->setX(0);
        skin->setY(0);
        skin->setWidth(actualWidth());
        skin->setHeight(actualHeight());
    }
}

// The thumb travels the control's length minus its own. With range 0 to 10, value 2.5, length 200
// and a thumb of 20, the ratio is 0.25 and x is 45; vertically the maximum is at the top, so y is
// 135. An empty or reversed range gives ratio 0 instead of a division by zero.
void Slider::layoutThumb() {
    double range = _maximum - _minimum;
    double ratio = range > 0 ? std::clamp((_value - _minimum) / range, 0.0, 1.0) : 0;
    for (const DisplayObjectPtr& skin : {_thumb, _thumbDown}) {
        if (!skin) continue;
        if (_direction == Direction::HORIZONTAL) {
            skin->setX(ratio * std::max(0.0, actualWidth() - skin->width()));
            skin->setY((actualHeight() - skin->height()) / 2);
        } else {
            skin->setX((actualWidth() - skin->width()) / 2);
            skin->setY((1 - ratio) * std::max(0.0, actualHeight() - skin->height()));
        }
    }
}

double Slider::valueAtThumbPosition(double position) const {
    double thumbLength = 0;
    if (_thumb) thumbLength = _direction == Direction::HORIZONTAL ? _thumb->width() : _thumb->height();
    double travel = (_direction == Direction::HORIZONTAL ? actualWidth() : actualHeight()) - thumbLength;
    // No room to travel, so there is nothing to divide by.
    if (travel <= 0) return _minimum;
    double ratio = std::clamp(position / travel, 0.0, 1.0);
    if (_direction == Direction::VERTICAL) ratio = 1 - ratio;
    return _minimum + ratio * (_maximum - _minimum);
}

DisplayObject* Slider::hitTest(const Point& localPoint) {
    if (!visible() || !touchable()) return nullptr;
    if (isInvalid()) validate();
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(localPoint)) return hit;
    // Gaps between the skins count as the slider, so a press beside a thin track still pages.
    return Rectangle{0, 0, actualWidth(), actualHeight()}.contains(localPoint) ? this : nullptr;
}

void Slider::onTouch(const TouchEvent& event) {
    if (!isEnabled()) return;
    if (_touchId < 0) {
        const Touch* began = event.getTouch(this, TouchPhase::BEGAN);
        if (!began) return;
        _touchId = began->id();
        validate();
        double at = along(began->getLocation(this));
        const DisplayObject* thumb = _thumb.get();
        bool onThumb = began->isTouching(_thumbLayer.get());
        if (onThumb) {
            _dragging = true;
            // Keeps the thumb from jumping under the finger: grabbed at 50 with the thumb at 45,
            // the offset is 5, and a move to 95 puts the thumb at 90.
            _grabOffset = at - along({thumb->x(), thumb->y()});
            showPressed(true, false);
            return;
        }
        showPressed(false, true);
        // A press beside the thumb pages towards it.
        double thumbCentre = 0;
        if (thumb) thumbCentre = along({thumb->x() + thumb->width() / 2, thumb->y() + thumb->height() / 2});
        bool before = at < thumbCentre;
        // Vertical values grow upwards, so there a press before the thumb's centre raises the
        // value.
        bool up = _direction == Direction::HORIZONTAL ? !before : before;
        double amount = _page > 0 ? _page : _step;
        if (amount > 0) setValue(_value + (up ? amount : -amount));
        return;
    }
    const Touch* touch = event.getTouch(this, std::nullopt, _touchId);
    if (!touch) return;
    // A press that paged never sets `_dragging`, so its moves change nothing.
    if (touch->phase() == TouchPhase::MOVED && _dragging) {
        setValue(valueAtThumbPosition(along(touch->getLocation(this)) - _grabOffset));
    } else if (touch->phase() == TouchPhase::ENDED) {
        _touchId = -1;
        _dragging = false;
        if (!isDisposed()) showPressed(false, false);
    }
}

void Slider::dispose() {
    if (isDisposed()) return;
    // Comes first so that no touch reaches the slider during teardown.
    _touchListener.reset();
    // Skins off display (the pressed looks at rest) are ours too.
    for (const DisplayObjectPtr& skin : {_thumb, _thumbDown, _track, _trackDown})
        if (skin && !skin->parent()) skin->dispose();
    // Skins still on a layer are left to this call, so the parent check above has to run before
    // it.
    Control::dispose();
    _thumb.reset();
    _thumbDown.reset();
    _track.reset();
    _trackDown.reset();
}

}  // namespace rt
