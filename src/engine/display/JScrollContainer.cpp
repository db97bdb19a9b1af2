/*
 * Tracks a scroll container's visible rectangle and tells a drag from a tap by combining touch and
 * scroll events. The start of a touch clears the scrolled flag, a scroll sets it and runs the
 * virtual layout hook, and a touch move after that raises the scrolling flag, which the
 * scroll-complete event lowers. Sizes enter through one setter that keeps the view rectangle in
 * step.
 */
#include "engine/display/JScrollContainer.h"

#include <cmath>

#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Quad.h"
#include "runtime/input/TouchEvent.h"

namespace engine {

namespace {

// The kept size is a whole, non-negative number.
double keptSize(double value) {
    // 100.7 is kept as 100; negative, NaN and infinite sizes become 0.
    return std::isfinite(value) && value > 0 ? std::floor(value) : 0;
}

}  // namespace

JScrollContainer::JScrollContainer(double width, double height) {
    setHorizontalScrollPolicy(rt::ScrollPolicy::OFF);
    setSize(width, height);
    _scrollListener = addEventListener(rt::ControlEvents::SCROLL, [this](rt::Event&) {
        _scrolled = true;
        updateShowItems();
    });
    _restListener =
        addEventListener(rt::ControlEvents::SCROLL_COMPLETE, [this](rt::Event&) { _scrolling = false; });
    _touchListener = addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) { onTouch(e); });
}

JScrollContainer::~JScrollContainer() = default;

void JScrollContainer::setSize(double width, double height) {
    rt::ScrollContainer::setSize(width, height);
    _viewRect.width = keptSize(width);
    _viewRect.height = keptSize(height);
}

void JScrollContainer::setWidth(double value) {
    // The other side is taken from the kept size, so a height set as 50.9 is passed on as 50.
    setSize(value, _viewRect.height);
}

void JScrollContainer::setHeight(double value) {
    setSize(_viewRect.width, value);
}

void JScrollContainer::updateShowItems() {
    followScrollPositions();
    invalidate();
}

void JScrollContainer::followScrollPositions() {
    _viewRect.x = horizontalScrollPosition();
    _viewRect.y = verticalScrollPosition();
}

void JScrollContainer::setBarVisible(bool value) {
    if (value) {
        setVerticalScrollBarFactory([](rt::Direction direction) { return creatScrollBarFun(direction); });
        setScrollBarDisplayMode(rt::ScrollBarDisplayMode::FLOAT);
    } else {
        setScrollBarDisplayMode(rt::ScrollBarDisplayMode::NONE);
    }
}

std::shared_ptr<rt::ScrollBar> JScrollContainer::creatScrollBarFun(rt::Direction direction) {
    auto bar = std::make_shared<rt::ScrollBar>(direction);
    bar->setThumb(std::make_shared<rt::Quad>(5, 5, 0xCCCCCC));
    return bar;
}

void JScrollContainer::onTouch(rt::Event& event) {
    const auto& touchEvent = static_cast<const rt::TouchEvent&>(event);
    if (touchEvent.getTouch(this, rt::TouchPhase::BEGAN)) _scrolled = false;
    // A move before the first scroll raises nothing, so a slight finger movement can still count
    // as a tap.
    if (_scrolled && touchEvent.getTouch(this, rt::TouchPhase::MOVED)) _scrolling = true;
}

void JScrollContainer::dispose() {
    if (isDisposed()) return;
    _viewRect = {};
    // The listeners go before the base is torn down, so a late scroll event cannot bring
    // updateShowItems back.
    _scrollListener.reset();
    _restListener.reset();
    _touchListener.reset();
    rt::ScrollContainer::dispose();
}

}  // namespace engine
