/*
 * Draws a scroll position as a thumb over an optional track. `setRange` and `setValue` store
 * finite numbers and invalidate, and `draw` turns them into the thumb's length and place. The
 * skins are children of the bar, with the track kept beneath the thumb.
 */
#include "runtime/controls/ScrollBar.h"

#include <algorithm>
#include <cmath>

namespace rt {

ScrollBar::ScrollBar(Direction direction) : _direction(direction) {}

void ScrollBar::setRange(double minimum, double maximum, double page) {
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || !std::isfinite(page)) return;
    if (maximum < minimum) maximum = minimum;
    page = std::max(0.0, page);
    if (minimum == _minimum && maximum == _maximum && page == _page) return;
    _minimum = minimum;
    _maximum = maximum;
    _page = page;
    invalidate();
}

void ScrollBar::setValue(double value) {
    if (!std::isfinite(value) || value == _value) return;
    _value = value;
    invalidate();
}

void ScrollBar::setThumb(DisplayObjectPtr thumb) {
    replaceSkin(_thumb, std::move(thumb), _track ? 1 : 0);
    _thumbCrossSize = 0;
    // Measured now because `draw` resizes the thumb; later layouts use this size across the bar.
    if (_thumb) _thumbCrossSize = _direction == Direction::VERTICAL ? _thumb->width() : _thumb->height();
}

void ScrollBar::setTrack(DisplayObjectPtr track) {
    replaceSkin(_track, std::move(track), 0);
}

void ScrollBar::replaceSkin(DisplayObjectPtr& slot, DisplayObjectPtr skin, int index) {
    if (slot == skin) return;
    if (slot) slot->removeFromParent();
    slot = std::move(skin);
    // The index is capped by the child count, since the old skin has just been removed and the
    // other may be unset.
    if (slot) addChildAt(slot, std::min(index, numChildren()));
    invalidate();
}

void ScrollBar::draw() {
    bool vertical = _direction == Direction::VERTICAL;
    double cross = _thumbCrossSize;
    if (_track) cross = std::max(cross, vertical ? _track->width() : _track->height());
    double width = explicitWidth() > 0 ? explicitWidth() : (vertical ? cross : 0);
    double height = explicitHeight() > 0 ? explicitHeight() : (vertical ? 0 : cross);
    setActualSize(width, height);
    double length = vertical ? actualHeight() : actualWidth();

    if (_track) {
        _track->setX(0);
        _track->setY(0);
        _track->setWidth(actualWidth());
        _track->setHeight(actualHeight());
    }
    if (!_thumb) return;
    double range = _maximum - _minimum;
    double thumbLength = length;
    // A 100-long bar with a page of 100 and a range of 300 gets a thumb of 100 * 100 / 400 = 25.
    if (range > 0) thumbLength = length * _page / (range + _page);
    // Pulled past an edge: the thumb shrinks by the overshoot.
    double overshoot = _value < _minimum ? _minimum - _value : _value > _maximum ? _value - _maximum : 0;
    if (range + _page > 0) thumbLength -= length * overshoot / (range + _page);
    // The minimum keeps a thumb visible for very long content, but never beyond the bar itself, so
    // a bar of 5 gets a thumb of 5.
    thumbLength = std::clamp(thumbLength, std::min(MINIMUM_THUMB_LENGTH, length), std::max(0.0, length));
    double ratio = range > 0 ? std::clamp((_value - _minimum) / range, 0.0, 1.0) : 0;
    // The thumb travels over the length it leaves free, so ratio 1 puts its end exactly at the
    // bar's end.
    double position = (length - thumbLength) * ratio;
    if (vertical) {
        _thumb->setWidth(_thumbCrossSize);
        _thumb->setHeight(thumbLength);
        _thumb->setX((actualWidth() - _thumbCrossSize) / 2);
        _thumb->setY(position);
    } else {
        _thumb->setHeight(_thumbCrossSize);
        _thumb->setWidth(thumbLength);
        _thumb->setY((actualHeight() - _thumbCrossSize) / 2);
        _thumb->setX(position);
    }
}

}  // namespace rt
