/*
 * Scrolls its children by moving `_viewPort` against the scroll position, by finger or by motions
 * that run per frame. Touch events only record the finger's position and start or end drags;
 * `advanceTime` moves the content, fades the bars and reports rest. Each axis is either dragged or
 * in one motion: idle, throw or tween. Every position change goes through `setPosition`, which
 * sends a scroll event, and a listener may destroy the container. Methods therefore hold a weak
 * pointer to `_life` and check it before touching members again.
 */
#include "runtime/controls/ScrollContainer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/controls/ControlEvents.h"
#include "runtime/display/EnterFrameEvent.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchClaims.h"

namespace rt {

namespace {

// The factor a throw's velocity keeps per millisecond once it has carried
// the content past an edge: it stops within a short overshoot.
constexpr double EDGE_DECELERATION_RATE = 0.9;
// Frame velocities kept for the release velocity, oldest first, and their weights.
constexpr size_t VELOCITY_SAMPLES = 5;
// The newest sample counts most, so the throw follows the finger's last movement while one uneven
// frame is smoothed out.
constexpr std::array<double, VELOCITY_SAMPLES> VELOCITY_WEIGHTS = {1, 1.33, 1.66, 2, 2.33};

// The lower bound wins when the bounds cross (a derived container may lower the maximum below 0).
double clampToBounds(double value, double min, double max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

double coordinate(const Point& p, bool vertical) {
    return vertical ? p.y : p.x;
}

}  // namespace

ScrollContainer::ScrollContainer()
    : _viewPort(std::make_shared<Sprite>()),
      _rawLayer(std::make_shared<Sprite>()),
      _barLayer(std::make_shared<Sprite>()) {
    // Touches pass through the bars to the content beneath them.
    _barLayer->setTouchable(false);
    DisplayObjectContainer::addChildAt(_viewPort, 0);
    DisplayObjectContainer::addChildAt(_rawLayer, 1);
    DisplayObjectContainer::addChildAt(_barLayer, 2);
    // Set only after the three layers are in place: from here on the child methods act on
    // `_viewPort`, and before that on the container's own list.
    _forwardChildren = true;
    _touchListener =
        addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
    _frameListener = addEventListener(EnterFrameEvent::ENTER_FRAME, [this](Event& e) {
        // A frame event that carries no double is ignored.
        if (const double* seconds = e.dataAs<double>()) advanceTime(*seconds);
    });
}

ScrollContainer::~ScrollContainer() = default;

// --- children ---------------------------------------------------------------------

void ScrollContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!_forwardChildren) return DisplayObjectContainer::addChildAt(std::move(child), index);
    _viewPort->addChildAt(std::move(child), index);
    // A new child may change the content's size, so the bounds and the scroll bars have to be
    // worked out again.
    invalidate();
}

DisplayObjectPtr ScrollContainer::removeChildAt(int index, bool dispose) {
    if (!_forwardChildren) return DisplayObjectContainer::removeChildAt(index, dispose);
    DisplayObjectPtr child = _viewPort->removeChildAt(index, dispose);
    invalidate();
    return child;
}

int ScrollContainer::numChildren() const {
    return _forwardChildren ? _viewPort->numChildren() : DisplayObjectContainer::numChildren();
}

DisplayObjectPtr ScrollContainer::getChildAt(int index) const {
    return _forwardChildren ? _viewPort->getChildAt(index) : DisplayObjectContainer::getChildAt(index);
}

int ScrollContainer::getChildIndex(const DisplayObject* child) const {
    return _forwardChildren ? _viewPort->getChildIndex(child) : DisplayObjectContainer::getChildIndex(child);
}

void ScrollContainer::setChildIndex(const DisplayObject* child, int index) {
    if (!_forwardChildren) return DisplayObjectContainer::setChildIndex(child, index);
    _viewPort->setChildIndex(child, index);
}

void ScrollContainer::swapChildrenAt(int indexA, int indexB) {
    if (!_forwardChildren) return DisplayObjectContainer::swapChildrenAt(indexA, indexB);
    _viewPort->swapChildrenAt(indexA, indexB);
}

DisplayObjectPtr ScrollContainer::getChildByName(std::string_view name) const {
    return _forwardChildren ? _viewPort->getChildByName(name) : DisplayObjectContainer::getChildByName(name);
}

void ScrollContainer::sortChildren(const Comparator& less) {
    if (!_forwardChildren) return DisplayObjectContainer::sortChildren(less);
    _viewPort->sortChildren(less);
}

void ScrollContainer::addRawChildAt(DisplayObjectPtr child, int index) {
    _rawLayer->addChildAt(std::move(child), index);
}

DisplayObjectPtr ScrollContainer::removeRawChild(const DisplayObject* child, bool dispose) {
    return _rawLayer->removeChild(child, dispose);
}

bool ScrollContainer::isRawChild(const DisplayObject* child) const {
    // Only direct children of the raw layer count; an object nested deeper gives false, as does
    // null.
    return child && child->parent() == _rawLayer.get();
}

// --- settings ---------------------------------------------------------------------

void ScrollContainer::setHorizontalScrollPolicy(ScrollPolicy policy) {
    _horizontal.policy = policy;
    invalidate();
}

void ScrollContainer::setVerticalScrollPolicy(ScrollPolicy policy) {
    _vertical.policy = policy;
    invalidate();
}

void ScrollContainer::setHorizontalScrollPosition(double value) {
    setPosition(_horizontal, value, false);
}

void ScrollContainer::setVerticalScrollPosition(double value) {
    setPosition(_vertical, value, false);
}

void ScrollContainer::setElasticity(double value) {
    if (std::isfinite(value)) _elasticity = std::clamp(value, 0.0, 1.0);
}

void ScrollContainer::setDecelerationRate(double value) {
    // Kept below 1 so that a throw loses speed on each frame and comes to an end; a rate of 1
    // would keep it going at full speed until it met an edge.
    if (std::isfinite(value)) _decelerationRate = std::clamp(value, 0.0, 0.9999);
}

void ScrollContainer::setElasticSnapDuration(double seconds) {
    if (std::isfinite(seconds)) _elasticSnapDuration = std::max(0.0, seconds);
}

void ScrollContainer::setMinimumDragDistance(double value) {
    if (std::isfinite(value)) _minimumDragDistance = std::max(0.0, value);
}

void ScrollContainer::setSnapToPages(bool value) {
    _snapToPages = value;
    invalidate();
}

void ScrollContainer::setPageWidth(double value) {
    // Zero stands for the container's own width, which `pageSizeOf` looks up at each use, so such
    // pages follow a resize.
    if (std::isfinite(value)) _pageWidth = std::max(0.0, value);
}

void ScrollContainer::setPageHeight(double value) {
    if (std::isfinite(value)) _pageHeight = std::max(0.0, value);
}

void ScrollContainer::setPageThrowDuration(double seconds) {
    if (std::isfinite(seconds)) _pageThrowDuration = std::max(0.0, seconds);
}

void ScrollContainer::setMinimumPageThrowVelocity(double value) {
    if (std::isfinite(value)) _minimumPageThrowVelocity = std::max(0.0, value);
}

void ScrollContainer::setScrollBarDisplayMode(ScrollBarDisplayMode mode) {
    _scrollBarDisplayMode = mode;
    if (mode == ScrollBarDisplayMode::NONE) {
        dropScrollBar(_horizontal);
        dropScrollBar(_vertical);
    }
    invalidate();
}

void ScrollContainer::setVerticalScrollBarFactory(ScrollBarFactory factory) {
    _vertical.barFactory = std::move(factory);
    // The bar made by the old factory goes now; `ensureScrollBar` makes the next one when a
    // refresh needs it.
    dropScrollBar(_vertical);
    invalidate();
}

void ScrollContainer::setHorizontalScrollBarFactory(ScrollBarFactory factory) {
    _horizontal.barFactory = std::move(factory);
    dropScrollBar(_horizontal);
    invalidate();
}

std::shared_ptr<ScrollBar> ScrollContainer::defaultScrollBarFactory(Direction direction) {
    auto bar = std::make_shared<ScrollBar>(direction);
    bar->setThumb(std::make_shared<Quad>(4, 4, 0x808080));
    return bar;
}

void ScrollContainer::setClipContent(bool value) {
    _clipContent = value;
    invalidate();
}

// --- bounds and pages -------------------------------------------------------------

double& ScrollContainer::minOf(const Axis& axis) {
    // A reference to the live field, so calling this again after an event sees bounds that a
    // listener may have changed.
    return axis.vertical ? _minVerticalScrollPosition : _minHorizontalScrollPosition;
}

double& ScrollContainer::maxOf(const Axis& axis) {
    return axis.vertical ? _maxVerticalScrollPosition : _maxHorizontalScrollPosition;
}

void ScrollContainer::refreshMinAndMaxScrollPositions() {
    // Child controls lay themselves out first, because their bounds are only current after
    // validation.
    for (const DisplayObjectPtr& child : _viewPort->children())
        if (auto* control = dynamic_cast<Control*>(child.get())) control->validate();
    // Measured in the view port's own coordinates, so the current scroll offset does not enter the
    // result.
    Rectangle content = _viewPort->getBounds(_viewPort.get());
    _minHorizontalScrollPosition = 0;
    _minVerticalScrollPosition = 0;
    // Content reaching to 500 in a view 300 wide scrolls from 0 to 200; content that fits gives 0.
    // Anything left of 0 lies outside the scroll range.
    _maxHorizontalScrollPosition = std::max(0.0, content.right() - actualWidth());
    _maxVerticalScrollPosition = std::max(0.0, content.bottom() - actualHeight());
}

double ScrollContainer::pageSizeOf(const Axis& axis) const {
    if (axis.vertical) return _pageHeight > 0 ? _pageHeight : actualHeight();
    return _pageWidth > 0 ? _pageWidth : actualWidth();
}

int ScrollContainer::pageCountOf(const Axis& axis) const {
    double size = pageSizeOf(axis);
    double range = (axis.vertical ? _maxVerticalScrollPosition - _minVerticalScrollPosition
                                  : _maxHorizontalScrollPosition - _minHorizontalScrollPosition);
    // With nothing to scroll there is still one page, so `pageCountOf(axis) - 1` is a valid last
    // index. The negated comparison also catches a NaN range.
    if (size <= 0 || !(range > 0)) return 1;
    // A partial last page counts as a page.
    double pages = std::ceil(range / size - 1e-9) + 1;
    // Limited before the cast, since converting a double too large for an int is undefined. Pages
    // of 300 over a range of 600 give 3, over 650 they give 4; the tiny amount subtracted above
    // keeps rounding error from adding a page.
    return static_cast<int>(std::min(pages, double(std::numeric_limits<int>::max())));
}

int ScrollContainer::pageIndexOf(const Axis& axis) const {
    double size = pageSizeOf(axis);
    if (size <= 0) return 0;
    double min = axis.vertical ? _minVerticalScrollPosition : _minHorizontalScrollPosition;
    double index = std::round((axis.position - min) / size);
    return static_cast<int>(std::clamp(index, 0.0, double(pageCountOf(axis) - 1)));
}

double ScrollContainer::pagePosition(const Axis& axis, int index) {
    index = std::clamp(index, 0, pageCountOf(axis) - 1);
    // The last page may be partial, so its start is pulled back to the end of the content: with
    // pages of 300 and a maximum of 650, index 3 gives 650 and not 900.
    return clampToBounds(minOf(axis) + index * pageSizeOf(axis), minOf(axis), maxOf(axis));
}

int ScrollContainer::horizontalPageIndex() const {
    return pageIndexOf(_horizontal);
}

int ScrollContainer::verticalPageIndex() const {
    return pageIndexOf(_vertical);
}

int ScrollContainer::horizontalPageCount() const {
    return pageCountOf(_horizontal);
}

int ScrollContainer::verticalPageCount() const {
    return pageCountOf(_vertical);
}

bool ScrollContainer::canDrag(const Axis& axis) {
    if (!isEnabled() || axis.policy == ScrollPolicy::OFF) return false;
    // Policy ON lets content that fits be dragged too, which shows as an elastic pull; otherwise
    // there must be something to scroll.
    return axis.policy == ScrollPolicy::ON || maxOf(axis) > minOf(axis);
}

// --- moving -----------------------------------------------------------------------

bool ScrollContainer::setPosition(Axis& axis, double value, bool moving) {
    // The value is not clamped: drags and throws pass positions beyond the edges on purpose, and
    // `advanceTime` springs back what rests there. An unchanged or non-finite value sends no event
    // and counts as success.
    if (!std::isfinite(value) || value == axis.position) return true;
    axis.position = value;
    if (axis.vertical)
        _viewPort->setY(-value);
    else
        _viewPort->setX(-value);
    // Only drags and frame motions count as movement that ends with SCROLL_COMPLETE; a position
    // set directly does not.
    if (moving) _movedSinceRest = true;
    if (axis.bar) axis.bar->setValue(value);
    // Sent last, so listeners find the position, view port and bar already in agreement. Callers
    // stop at once on a false result.
    return dispatchSafely(ControlEvents::SCROLL);
}

void ScrollContainer::scrollToPosition(double horizontal, double vertical, double duration) {
    std::weak_ptr<int> life = _life;
    for (auto [axis, value] : {std::pair{&_horizontal, horizontal}, std::pair{&_vertical, vertical}}) {
        // A NaN leaves that axis and its current motion alone, which lets a caller scroll the
        // other axis only.
        if (!std::isfinite(value)) continue;
        if (duration > 0 && std::isfinite(duration)) {
            startTween(*axis, value, duration);
        } else {
            // The motion ends before the position is set, or the next frame would carry the
            // content away from it again.
            axis->motion = Axis::Motion::IDLE;
            if (!setPosition(*axis, value, false) || !alive(life)) return;
        }
    }
}

void ScrollContainer::scrollToPageIndex(int horizontalPageIndex, int verticalPageIndex, double duration) {
    std::weak_ptr<int> life = _life;
    // Page counts and positions come from the measured bounds, so these must be current before the
    // indices are turned into positions.
    validate();
    if (!alive(life)) return;
    scrollToPosition(pagePosition(_horizontal, horizontalPageIndex),
                     pagePosition(_vertical, verticalPageIndex), duration);
}

void ScrollContainer::stopScrolling() {
    _horizontal.motion = Axis::Motion::IDLE;
    _vertical.motion = Axis::Motion::IDLE;
    // If a frame or drag had moved the content, stopping it counts as coming to rest and may send
    // SCROLL_COMPLETE from within this call. A drag still in progress holds that back.
    checkRest();
}

bool ScrollContainer::isScrolling() const {
    return _horizontal.dragging || _vertical.dragging || _horizontal.motion != Axis::Motion::IDLE ||
           _vertical.motion != Axis::Motion::IDLE;
}

// Only records the start, the target and the duration; the content first moves in the next
// `advanceMotion`. It replaces any throw or tween running on the axis.
void ScrollContainer::startTween(Axis& axis, double to, double duration) {
    if (to == axis.position || !std::isfinite(to)) {
        axis.motion = Axis::Motion::IDLE;
        return;
    }
    axis.motion = Axis::Motion::TWEEN;
    axis.from = axis.position;
    axis.to = to;
    axis.duration = duration;
    axis.elapsed = 0;
}

void ScrollContainer::throwHorizontally(double velocity) {
    throwAlong(_horizontal, velocity);
}

void ScrollContainer::throwVertically(double velocity) {
    throwAlong(_vertical, velocity);
}

void ScrollContainer::throwAlong(Axis& axis, double velocity) {
    // Velocities are in units per millisecond, in the direction of the scroll position. One too
    // small to see ends the motion instead of starting a throw.
    if (!std::isfinite(velocity) || std::abs(velocity) < MINIMUM_VELOCITY) {
        axis.motion = Axis::Motion::IDLE;
        return;
    }
    axis.motion = Axis::Motion::THROW;
    axis.velocity = velocity;
}

void ScrollContainer::endHorizontalDrag(double velocity) {
    endDrag(_horizontal, velocity);
}

void ScrollContainer::endVerticalDrag(double velocity) {
    endDrag(_vertical, velocity);
}

// Chooses what follows a drag: a spring-back if the content lies past an edge, a tween to a page
// when snapping, and otherwise a throw. Past an edge the release velocity is dropped.
void ScrollContainer::endDrag(Axis& axis, double velocity) {
    double min = minOf(axis), max = maxOf(axis);
    if (axis.position < min || axis.position > max) {
        springBack(axis);
        return;
    }
    if (!_snapToPages) {
        throwAlong(axis, velocity);
        return;
    }
    double size = pageSizeOf(axis);
    if (size <= 0) return springBack(axis);
    double page = (axis.position - min) / size;
    double inchesPerSecond = std::abs(velocity) * 1000 / UNITS_PER_INCH;
    double index = std::round(page);
    // A fast release goes to the next page in its direction, even from a small drag. At 350 with
    // pages of 300, `page` is 1.17: forward gives 2, backward gives 1, and a slow release rounds
    // to 1. From exactly page 1, floor + 1 and ceil - 1 still give 2 and 0.
    if (inchesPerSecond > _minimumPageThrowVelocity)
        index = velocity > 0 ? std::floor(page) + 1 : std::ceil(page) - 1;
    index = std::clamp(index, 0.0, double(pageCountOf(axis) - 1));
    startTween(axis, pagePosition(axis, static_cast<int>(index)), _pageThrowDuration);
}

void ScrollContainer::springBack(Axis& axis) {
    if (axis.vertical)
        finishScrollingVertically();
    else
        finishScrollingHorizontally();
}

void ScrollContainer::finishScrollingHorizontally() {
    finishScrolling(_horizontal);
}

void ScrollContainer::finishScrollingVertically() {
    finishScrolling(_vertical);
}

// Tweens to the nearest position within the bounds, or to a page when snapping. With bounds from 0
// to 600 and pages of 300, a position of 640 is first clamped to 600 and then found to be page 2.
// A position already on target leaves the axis idle.
void ScrollContainer::finishScrolling(Axis& axis) {
    double target = clampToBounds(axis.position, minOf(axis), maxOf(axis));
    if (_snapToPages && pageSizeOf(axis) > 0) {
        double page = std::round((target - minOf(axis)) / pageSizeOf(axis));
        page = std::clamp(page, 0.0, double(pageCountOf(axis) - 1));
        target = pagePosition(axis, static_cast<int>(page));
    }
    startTween(axis, target, _elasticSnapDuration);
}

// Advances the axis's throw or tween by one frame. False means that `setPosition` reported a stop,
// and the caller must return without using the container again.
bool ScrollContainer::advanceMotion(Axis& axis, double ms) {
    double min = minOf(axis), max = maxOf(axis);
    if (axis.motion == Axis::Motion::THROW) {
        double next = axis.position + axis.velocity * ms;
        bool past = next < min || next > max;
        if (past && !_hasElasticEdges) {
            // Without elastic edges the throw ends exactly on the bound, and the zero velocity
            // turns it idle in this same frame.
            next = clampToBounds(next, min, max);
            axis.velocity = 0;
        } else {
            // The rate applies per millisecond, so the power makes the slowing independent of the
            // frame rate. Past an edge, a frame of 16 ms keeps 0.9^16, about 0.19 of the velocity.
            axis.velocity *= std::pow(past ? EDGE_DECELERATION_RATE : _decelerationRate, ms);
        }
        if (!setPosition(axis, next, true)) return false;
        if (std::abs(axis.velocity) < MINIMUM_VELOCITY) {
            axis.motion = Axis::Motion::IDLE;
            // The bounds are read again because the scroll event just sent may have changed them.
            if (axis.position < minOf(axis) || axis.position > maxOf(axis)) springBack(axis);
        }
        return true;
    }
    if (axis.motion == Axis::Motion::TWEEN) {
        axis.elapsed += ms / 1000;
        double ratio = axis.duration > 0 ? std::min(1.0, axis.elapsed / axis.duration) : 1;
        // The last step uses the target itself, so neither easing nor rounding can leave the
        // content slightly off it.
        double next = ratio >= 1 ? axis.to : axis.from + (axis.to - axis.from) * _ease(ratio);
        // Set before the event goes out, so a motion that a listener starts on the last step is
        // not wiped out afterwards.
        if (ratio >= 1) axis.motion = Axis::Motion::IDLE;
        return setPosition(axis, next, true);
    }
    return true;
}

// --- touches ----------------------------------------------------------------------

void ScrollContainer::onTouch(const TouchEvent& event) {
    // One touch is followed at a time, and a negative `_touchId` means none; further fingers are
    // ignored until it ends. A touch already followed is still handled to its end if the container
    // gets disabled.
    if (_touchId < 0) {
        if (!isEnabled()) return;
        if (const Touch* began = event.getTouch(this, TouchPhase::BEGAN)) touchBegan(*began);
        return;
    }
    const Touch* touch = event.getTouch(this, std::nullopt, _touchId);
    if (!touch) return;
    if (touch->phase() == TouchPhase::MOVED) {
        // Moves are only noted here; `updateDrag` applies the latest point once per frame, however
        // many events arrive.
        _touchPoint = touch->getLocation(this);
        for (Axis* axis : {&_horizontal, &_vertical}) {
            // Each axis crosses the threshold by itself, so a sideways drag does not shift the
            // content vertically until the finger has also moved far enough that way.
            if (axis->dragging || !canDrag(*axis)) continue;
            double moved = coordinate(_touchPoint, axis->vertical) - axis->touchStart;
            if (std::abs(moved) < _minimumDragDistance) continue;
            // The drag starts here, so the content does not jump by the threshold.
            axis->dragging = true;
            axis->touchStart = coordinate(_touchPoint, axis->vertical);
            axis->scrollStart = axis->position;
            // From here the touch scrolls: what lies under the finger takes it for no tap.
            if (const Stage* onStage = stage()) TouchClaims::claim(*onStage, _touchId);
        }
    } else if (touch->phase() == TouchPhase::ENDED) {
        _touchPoint = touch->getLocation(this);
        touchEnded(*touch);
    }
}

void ScrollContainer::touchBegan(const Touch& touch) {
    std::weak_ptr<int> life = _life;
    validate();
    if (!alive(life)) return;
    // The content may have changed without an invalidation: measure again.
    refreshMinAndMaxScrollPositions();
    _touchId = touch.id();
    // Both points start equal, so the first velocity sample measures only movement made after the
    // touch began.
    _touchPoint = _lastFramePoint = touch.getLocation(this);
    for (Axis* axis : {&_horizontal, &_vertical}) {
        // A touch catches a moving content where it is.
        axis->motion = Axis::Motion::IDLE;
        axis->dragging = false;
        axis->velocities.clear();
        axis->touchStart = coordinate(_touchPoint, axis->vertical);
        axis->scrollStart = axis->position;
    }
}

void ScrollContainer::touchEnded(const Touch&) {
    std::weak_ptr<int> life = _life;
    // Cleared first, because `checkRest` reports nothing while a touch is held.
    _touchId = -1;
    if (_horizontal.dragging || _vertical.dragging) {
        // Applies movement that arrived after the last frame, so the content ends where the finger
        // left it.
        updateDrag();
        if (!alive(life)) return;
    }
    for (Axis* axis : {&_horizontal, &_vertical}) {
        bool dragged = axis->dragging;
        // Cleared before the drag's end is handled, so that `isScrolling` then depends on the
        // motion chosen there.
        axis->dragging = false;
        if (dragged) {
            double velocity = releaseVelocity(*axis);
            if (axis->vertical)
                endVerticalDrag(velocity);
            else
                endHorizontalDrag(velocity);
        } else if (axis->motion == Axis::Motion::IDLE &&
                   (axis->position < minOf(*axis) || axis->position > maxOf(*axis))) {
            // A touch that caught a spring-back lets it go on.
            springBack(*axis);
        }
        if (!alive(life)) return;
    }
    checkRest();
}

void ScrollContainer::updateDrag() {
    std::weak_ptr<int> life = _life;
    for (Axis* axis : {&_horizontal, &_vertical}) {
        if (!axis->dragging) continue;
        // Worked out from where the drag started and not from the last position, so elastic
        // damping is not applied twice and returning the finger returns the content. From a scroll
        // start of 0, moving 100 down gives -100, which an elasticity of 0.5 turns into -50.
        double target = axis->scrollStart - (coordinate(_touchPoint, axis->vertical) - axis->touchStart);
        double min = minOf(*axis), max = maxOf(*axis);
        if (target < min)
            target = _hasElasticEdges ? min - (min - target) * _elasticity : min;
        else if (target > max)
            target = _hasElasticEdges ? max + (target - max) * _elasticity : max;
        if (!setPosition(*axis, target, true) || !alive(life)) return;
    }
}

// Runs for each frame of a touch, before a drag has begun too, so a quick flick already has
// samples. A finger held still adds zeros, which is why pausing before the release weakens the
// throw. `ms` must be above 0.
void ScrollContainer::sampleVelocity(double ms) {
    for (Axis* axis : {&_horizontal, &_vertical}) {
        double moved = coordinate(_touchPoint, axis->vertical) - coordinate(_lastFramePoint, axis->vertical);
        axis->velocities.push_back(moved / ms);
        if (axis->velocities.size() > VELOCITY_SAMPLES) axis->velocities.pop_front();
    }
    _lastFramePoint = _touchPoint;
}

double ScrollContainer::releaseVelocity(const Axis& axis) const {
    size_t n = axis.velocities.size();
    if (n == 0) return 0;
    double sum = 0, weights = 0;
    for (size_t i = 0; i < n; ++i) {
        // With fewer than five samples the later weights are used, so the newest always gets 2.33.
        // Samples 1 and 2 give (1 * 2 + 2 * 2.33) / 4.33, about 1.54, returned negated.
        double weight = VELOCITY_WEIGHTS[VELOCITY_SAMPLES - n + i];
        sum += axis.velocities[i] * weight;
        weights += weight;
    }
    // The content moves against the finger's coordinates: dragging down scrolls up.
    return -sum / weights;
}

// --- frames -----------------------------------------------------------------------

void ScrollContainer::advanceTime(double seconds) {
    // The negated test also rejects NaN. A zero step would make `sampleVelocity` divide by zero.
    if (!(seconds > 0) || !std::isfinite(seconds) || isDisposed()) return;
    std::weak_ptr<int> life = _life;
    // Bounds have to be current before a position is compared with them; validation may run
    // listeners, hence the check after it.
    validate();
    if (!alive(life)) return;
    double ms = seconds * 1000;
    if (_touchId >= 0) {
        sampleVelocity(ms);
        if (_horizontal.dragging || _vertical.dragging) {
            updateDrag();
            if (!alive(life)) return;
        }
    }
    for (Axis* axis : {&_horizontal, &_vertical}) {
        // The finger rules an axis it drags; the release chooses the next motion.
        if (!axis->dragging && (!advanceMotion(*axis, ms) || !alive(life))) return;
        // Content left past its bounds while at rest (it shrank, or was set there) springs back.
        if (_touchId < 0 && axis->motion == Axis::Motion::IDLE &&
            (axis->position < minOf(*axis) || axis->position > maxOf(*axis))) {
            springBack(*axis);
            if (!alive(life)) return;
        }
    }
    refreshScrollBars(seconds);
    // Comes after the spring-backs above, so content that still has to return from past an edge is
    // not reported as resting.
    checkRest();
}

void ScrollContainer::checkRest() {
    if (!_movedSinceRest || _touchId >= 0 || isScrolling()) return;
    // Cleared before the event, so a listener that scrolls again starts a new movement with its
    // own completion, and a movement is reported only once.
    _movedSinceRest = false;
    dispatchSafely(ControlEvents::SCROLL_COMPLETE);
}

// --- layout and scroll bars -------------------------------------------------------

void ScrollContainer::draw() {
    double width = explicitWidth(), height = explicitHeight();
    // A side without an explicit size takes the content's extent, measured from 0 to its far edge.
    if (width <= 0 || height <= 0) {
        Rectangle content = _viewPort->getBounds(_viewPort.get());
        if (width <= 0) width = std::max(0.0, content.right());
        if (height <= 0) height = std::max(0.0, content.bottom());
    }
    std::weak_ptr<int> life = _life;
    setActualSize(width, height);
    if (!alive(life)) return;
    std::optional<Rectangle> clip;
    if (_clipContent) clip = Rectangle{0, 0, actualWidth(), actualHeight()};
    // Set only when it differs, so a redraw at the same size leaves the clip rectangle untouched.
    if (clipRect() != clip) setClipRect(clip);
    // Needs the actual size set above, and the bars in turn need the bounds found here.
    refreshMinAndMaxScrollPositions();
    refreshScrollBars(0);
}

void ScrollContainer::ensureScrollBar(Axis& axis) {
    if (axis.bar || _scrollBarDisplayMode != ScrollBarDisplayMode::FLOAT) return;
    Direction direction = axis.vertical ? Direction::VERTICAL : Direction::HORIZONTAL;
    // A factory may return null; the axis then has no bar, and the factory is asked again at the
    // next refresh that wants one.
    axis.bar = axis.barFactory ? axis.barFactory(direction) : defaultScrollBarFactory(direction);
    if (axis.bar) _barLayer->addChild(axis.bar);
}

void ScrollContainer::dropScrollBar(Axis& axis) {
    if (!axis.bar) return;
    // Moved out first, so the axis no longer refers to the bar while it is removed and disposed;
    // the local pointer keeps it alive until that is done.
    std::shared_ptr<ScrollBar> bar = std::move(axis.bar);
    bar->removeFromParent(true);
}

// Passing 0 seconds, as `draw` does, updates the bars without fading them. Any scrolling restores
// full opacity, and at rest the alpha falls from 1 to 0 over HIDE_SCROLL_BAR_DURATION.
void ScrollContainer::refreshScrollBars(double seconds) {
    if (isScrolling())
        _barAlpha = 1;
    else if (_barAlpha > 0 && seconds > 0)
        _barAlpha = std::max(0.0, _barAlpha - seconds / HIDE_SCROLL_BAR_DURATION);
    if (_scrollBarDisplayMode == ScrollBarDisplayMode::NONE) return;
    for (Axis* axis : {&_horizontal, &_vertical}) {
        // Policy ON alone does not show a bar; there must also be a range to scroll. A bar that
        // exists is still refreshed below so that it gets hidden.
        bool shown = canDrag(*axis) && maxOf(*axis) > minOf(*axis);
        if (!shown && !axis->bar) continue;
        ensureScrollBar(*axis);
        ScrollBar* bar = axis->bar.get();
        if (!bar) continue;
        bar->setVisible(shown && _barAlpha > 0);
        bar->setAlpha(_barAlpha);
        double view = axis->vertical ? actualHeight() : actualWidth();
        bar->setRange(minOf(*axis), maxOf(*axis), view);
        bar->setValue(axis->position);
        // The 0 leaves the cross size to the bar, which takes it from its skins.
        if (axis->vertical)
            bar->setSize(0, actualHeight());
        else
            bar->setSize(actualWidth(), 0);
        // Lays the bar out now, because its actual cross size is needed to place it against the
        // right or bottom edge.
        bar->validate();
        if (axis->vertical) {
            bar->setX(actualWidth() - bar->actualWidth());
            bar->setY(0);
        } else {
            bar->setX(0);
            bar->setY(actualHeight() - bar->actualHeight());
        }
    }
}

// --- the rest ---------------------------------------------------------------------

DisplayObject* ScrollContainer::hitTest(const Point& localPoint) {
    if (!visible() || !touchable()) return nullptr;
    // Touches may come before the first drawing laid the container out.
    if (isInvalid()) {
        std::weak_ptr<int> life = _life;
        validate();
        if (!alive(life)) return nullptr;
    }
    // Content scrolled out of view cannot be hit, because points outside the container are turned
    // away before the children are asked.
    if (!Rectangle{0, 0, actualWidth(), actualHeight()}.contains(localPoint)) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(localPoint)) return hit;
    // Between the children the container itself takes the touch, so it can be dragged there.
    return this;
}

void ScrollContainer::dispose() {
    if (isDisposed()) return;
    // The listeners go first, so no touch or frame reaches the container while it is being taken
    // apart.
    _touchListener.reset();
    _frameListener.reset();
    _touchId = -1;
    for (Axis* axis : {&_horizontal, &_vertical}) {
        axis->dragging = false;
        axis->motion = Axis::Motion::IDLE;
    }
    // Lets go of the axis's own reference only; the bar is still a child of `_barLayer`.
    _horizontal.bar.reset();
    _vertical.bar.reset();
    _horizontal.barFactory = nullptr;
    _vertical.barFactory = nullptr;
    Control::dispose();
}

}  // namespace rt
